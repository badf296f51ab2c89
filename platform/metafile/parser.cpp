/*
 * Turns the text into one ShapeData by recursive descent: Run reads the header and then the
 * top-level list, readList opens a ListState on lists_, and readListItems sends each object to the
 * container, geometry, transform, attribute or reference readers. Geometry is not built at once
 * but queued in the innermost list with the transform and attributes it had when read; flush hands
 * the queue to builder_ when the list ends, adding the list's final attributes underneath. Any
 * fault throws BadText, which only Run catches; on the way out each open list still flushes, so
 * everything read before the fault stays in the shape.
 */
#include "platform/metafile/parser.h"

namespace platform::metafile {

namespace {

// Deep enough for any model, shallow enough that a run of "Container (" cannot exhaust the stack.
constexpr int kMaxDepth = 200;

// First objects of a Container that make it a nested list closed by ')': their own body is skipped
// and only the objects after them are read.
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

// Faults stop the reading here as one last message; notes and overflow messages were added
// earlier, in reading order.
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
    // Peek consumes nothing, so without a header the first token is still read as an object of the
    // top list.
    if (t.kind == TokenKind::Word && t.text == "3DMetafile") {
        tok_.Next();
        skipBody("3DMetafile");
    } else {
        noteAt(t.line, "expected the 3DMetafile header");
    }
}

// `scope` is taken by value, so transforms and attributes set inside the group never reach the
// caller's scope.
void Parser::readList(Scope scope, ListEnd end)
{
    // Lists and containers share depth_, so kMaxDepth bounds any mix of the two.
    if (depth_ >= kMaxDepth)
        fail("groups nested too deeply");
    DepthGuard guard(depth_);
    ListState list{scope.attributes, {}, {}};
    // lists_ points at this stack local, so it must be popped on every way out, the throwing one
    // included.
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
        // A ')' ends only a Container's list; at the top level or inside BeginGroup it is a fault.
        if (t.kind == TokenKind::Close) {
            if (end == ListEnd::Close)
                break;
            failAt(t.line, "unexpected ')'");
        }
        const std::string_view name = objectName(t);
        if (name == "EndGroup") {
            skipBody(name);
            if (end == ListEnd::EndGroup)
                break;
            // A stray EndGroup is only noted, and its skipped body keeps the reading in step.
            noteAt(t.line, "EndGroup without BeginGroup");
            continue;
        }
        if (name == "BeginGroup") {
            skipBody(name);
            Scope inner = scope;
            // The new group inherits what is in scope here, this group's settings included, and
            // starts from the current transform.
            inner.attributes = list.InScope();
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
        // Geometry outside a Container has no attributes of its own.
        addGeometry(readGeometry(name), scope, {});
    } else if (isTransform(name)) {
        // Post-multiplying makes the last transform act first: after Translate then Scale the
        // matrix is T·S, so a point is scaled before it is moved.
        scope.transform *= readTransform(name);
    } else if (isAttribute(name)) {
        setAttribute(scope, name);
    } else if (name == "Reference") {
        // The named object is read at its label with this scope, so a referenced transform or
        // attribute changes the current scope as if written here.
        followReference([&] { readObject(objectName(tok_.Next()), scope); });
    } else {
        skipBody(name);
    }
}

void Parser::readContainer(Scope& scope)
{
    if (depth_ >= kMaxDepth)
        fail("containers nested too deeply");
    DepthGuard guard(depth_);
    // The Container's first object decides how the rest of its children are read.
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
        skipBody(first);
        Attributes set;
        readAttributeSetBody(set);
        ListState& list = *lists_.back();
        // The set overrides this group's earlier settings and holds for everything after it in the
        // group.
        list.local = set.Over(list.local);
        scope.attributes = list.InScope();
    } else if (isGroupObject(first)) {
        skipBody(first);
        Scope inner = scope;
        inner.attributes = lists_.back()->InScope();
        readList(inner, ListEnd::Close);
    } else {
        skipBody(first);
        skipToClose();
    }
}

void Parser::readGeometryChildren(Piece& piece, Attributes& own)
{
    readUntilClose([&](std::string_view name) { readContainerChild(name, piece, own); });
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
        skipBody(first);
        if (first == "AttributeSet")
            readAttributeSetBody(own);
        else
            skipToClose();
    } else if (name == "Reference") {
        followReference([&] { readContainerChild(objectName(tok_.Next()), piece, own); });
    } else {
        skipBody(name);
    }
}

void Parser::readAttributeSetBody(Attributes& into)
{
    readUntilClose([&](std::string_view name) {
        if (isAttribute(name))
            readAttribute(name, into);
        else
            skipBody(name);
    });
}

void Parser::setAttribute(Scope& scope, std::string_view name)
{
    ListState& list = *lists_.back();
    readAttribute(name, list.local);
    scope.attributes = list.InScope();
}

// atTime lacks the inherited attributes; flush adds them, together with settings made later in the
// group.
void Parser::addGeometry(Piece piece, const Scope& scope, const Attributes& own)
{
    ListState& list = *lists_.back();
    list.pending.push_back({std::move(piece), scope.transform, own.Over(list.local)});
}

// Earlier settings win over later ones: with DiffuseColor red, then geometry G, then DiffuseColor
// blue and TransparencyColor, G's atTime holds red and outer holds blue and the transparency, so G
// ends up red and transparent.
void Parser::flush(ListState& list)
{
    const Attributes outer = list.InScope();
    for (const Pending& p : list.pending) {
        // Add fails once the triangle limit is reached; the rest of this list's pieces are then
        // not added.
        if (!builder_.Add(p.piece, p.transform, p.atTime.Over(outer))) {
            messages_.push_back("the shape holds more than " + std::to_string(MeshBuilder::kMaxTriangles) +
                                " triangles; the rest is left out");
            break;
        }
    }
    list.pending.clear();
}

}  // namespace platform::metafile
