#include "platform/metafile/parser.h"

namespace platform::metafile {

namespace {

// Deep enough for any model, shallow enough that a run of "Container (" cannot exhaust the stack.
constexpr int kMaxDepth = 200;

bool isGroupObject(std::string_view name)
{
    return name == "DisplayGroup" || name == "OrderedDisplayGroup" || name == "IOProxyDisplayGroup" ||
           name == "Group" || name == "LightGroup" || name == "InfoGroup";
}

// Keeps `depth` counted across every way out of a nested reading, errors included.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

ShapeData Parser::Run()
{
    try {
        readHeader();
        readList(Scope{}, ListEnd::EndOfText);
    } catch (const BadText& bad) {
        messages_.push_back(bad.message);
    }
    ShapeData shape = builder_.Take();
    shape.messages = std::move(messages_);
    return shape;
}

void Parser::readHeader()
{
    const Token t = tok_.Peek();
    if (t.kind == TokenKind::Word && t.text == "3DMetafile") {
        tok_.Next();
        expectOpen("3DMetafile");
        skipToClose();
    } else {
        messages_.push_back("line " + std::to_string(t.line) + ": expected the 3DMetafile header");
    }
}

void Parser::readList(Scope scope, ListEnd end)
{
    if (depth_ >= kMaxDepth)
        fail("groups nested too deeply");
    DepthGuard guard(depth_);
    ListState list{scope.attributes, {}, {}};
    lists_.push_back(&list);
    try {
        readListItems(scope, end, list);
    } catch (const BadText&) {
        // Keep what the group read before the fault.
        lists_.pop_back();
        flush(list);
        throw;
    }
    lists_.pop_back();
    flush(list);
}

void Parser::readListItems(Scope& scope, ListEnd end, ListState& list)
{
    for (;;) {
        const Token t = tok_.Next();
        if (t.kind == TokenKind::End) {
            if (end == ListEnd::EndGroup)
                failAt(t.line, "missing EndGroup at the end of the text");
            if (end == ListEnd::Close)
                failAt(t.line, "missing ')' at the end of the text");
            break;
        }
        if (t.kind == TokenKind::Close) {
            if (end == ListEnd::Close)
                break;
            failAt(t.line, "unexpected ')'");
        }
        const std::string_view name = objectName(t);
        if (name == "EndGroup") {
            expectOpen(name);
            skipToClose();
            if (end == ListEnd::EndGroup)
                break;
            messages_.push_back("line " + std::to_string(t.line) + ": EndGroup without BeginGroup");
            continue;
        }
        if (name == "BeginGroup") {
            expectOpen(name);
            skipToClose();
            Scope inner = scope;
            inner.attributes = list.local.Over(list.inherited);
            readList(inner, ListEnd::EndGroup);
            continue;
        }
        readObject(name, scope);
    }
}

void Parser::readObject(std::string_view name, Scope& scope)
{
    if (name == "Container") {
        expectOpen(name);
        readContainer(scope);
    } else if (isGeometry(name)) {
        addGeometry(readGeometry(name), scope, {});
    } else if (isTransform(name)) {
        scope.transform *= readTransform(name);
    } else if (isAttribute(name)) {
        setAttribute(scope, name);
    } else if (name == "Reference") {
        followReference([&] { readObject(objectName(tok_.Next()), scope); });
    } else {
        expectOpen(name);
        skipToClose();
    }
}

void Parser::readContainer(Scope& scope)
{
    if (depth_ >= kMaxDepth)
        fail("containers nested too deeply");
    DepthGuard guard(depth_);
    const std::string_view first = objectName(tok_.Next());
    if (isGeometry(first)) {
        Piece piece = readGeometry(first);
        Attributes own;
        try {
            readGeometryChildren(piece, own);
        } catch (const BadText&) {
            addGeometry(std::move(piece), scope, own); // the geometry itself was whole
            throw;
        }
        addGeometry(std::move(piece), scope, own);
    } else if (first == "AttributeSet") {
        expectOpen(first);
        skipToClose();
        Attributes set;
        readAttributeSetBody(set);
        ListState& list = *lists_.back();
        list.local = set.Over(list.local);
        scope.attributes = list.local.Over(list.inherited);
    } else if (isGroupObject(first)) {
        expectOpen(first);
        skipToClose();
        Scope inner = scope;
        inner.attributes = lists_.back()->local.Over(lists_.back()->inherited);
        readList(inner, ListEnd::Close);
    } else {
        expectOpen(first);
        skipToClose();
        skipToClose();
    }
}

void Parser::readGeometryChildren(Piece& piece, Attributes& own)
{
    for (;;) {
        const Token t = tok_.Next();
        if (t.kind == TokenKind::Close)
            return;
        if (t.kind == TokenKind::End)
            failAt(t.line, "missing ')' at the end of the text");
        readContainerChild(objectName(t), piece, own);
    }
}

void Parser::readContainerChild(std::string_view name, Piece& piece, Attributes& own)
{
    if (name == "AttributeArray") {
        expectOpen(name);
        readAttributeArray(piece);
    } else if (isAttribute(name)) {
        readAttribute(name, own);
    } else if (name == "Container" && tok_.Peek().kind == TokenKind::Open) {
        expectOpen(name);
        const std::string_view first = objectName(tok_.Next());
        expectOpen(first);
        skipToClose();
        if (first == "AttributeSet")
            readAttributeSetBody(own);
        else
            skipToClose();
    } else if (name == "Reference") {
        followReference([&] { readContainerChild(objectName(tok_.Next()), piece, own); });
    } else {
        expectOpen(name);
        skipToClose();
    }
}

void Parser::readAttributeSetBody(Attributes& into)
{
    for (;;) {
        const Token t = tok_.Next();
        if (t.kind == TokenKind::Close)
            return;
        if (t.kind == TokenKind::End)
            failAt(t.line, "missing ')' at the end of the text");
        const std::string_view name = objectName(t);
        if (isAttribute(name)) {
            readAttribute(name, into);
        } else {
            expectOpen(name);
            skipToClose();
        }
    }
}

void Parser::setAttribute(Scope& scope, std::string_view name)
{
    ListState& list = *lists_.back();
    readAttribute(name, list.local);
    scope.attributes = list.local.Over(list.inherited);
}

void Parser::addGeometry(Piece piece, const Scope& scope, const Attributes& own)
{
    ListState& list = *lists_.back();
    list.pending.push_back({std::move(piece), scope.transform, own.Over(list.local)});
}

void Parser::flush(ListState& list)
{
    const Attributes outer = list.local.Over(list.inherited);
    for (const Pending& p : list.pending) {
        if (!builder_.Add(p.piece, p.transform, p.atTime.Over(outer))) {
            messages_.push_back("the shape holds more than " + std::to_string(MeshBuilder::kMaxTriangles) +
                                " triangles; the rest is left out");
            break;
        }
    }
    list.pending.clear();
}

}  // namespace platform::metafile
