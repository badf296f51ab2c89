#pragma once
// The reader's grammar: objects `Name ( … )`, `Container ( first children… )` where the first
// object owns the children (a geometry with its attribute sets and attribute arrays),
// `BeginGroup ( … ) … EndGroup ( )` groups with their own transform and attributes, labels
// `name:` and `Reference ( id )` resolved through the `TableOfContents`.
//
// Attribute arrays of a TriMesh: `AttributeArray ( type reserved whichArray index useFlag
// [useFlag ≠ 0: one 0/1 a element] data… )` with whichArray 0 for faces, 1 edges, 2 points and
// type 1 surface UV, 2 shading UV, 3 normal, 4 ambient coefficient, 5 diffuse colour, 6 specular
// colour, 7 specular control, 8 transparency colour, 9 surface tangent, 10 highlight state.
//
// Transforms accumulate within a group; the last one written acts first on the geometry after
// it. An attribute set applies to the geometry of its Container; in a group it applies to what
// follows and also gives attributes still unset to the geometry before it in the same group
// (models end with their colour after the geometry).
#include "platform/metafile/mesh_builder.h"
#include "platform/metafile/tokenizer.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::metafile {

// Bad text: stops the reading; the message names the line.
struct BadText {
    std::string message;
};

struct Scope {
    glm::dmat4 transform{1.0};
    Attributes attributes;
};

class Parser {
public:
    explicit Parser(std::string_view text) : tok_(text), text_(text) {}
    ShapeData Run();

private:
    struct Pending {
        Piece piece;
        glm::dmat4 transform;
        Attributes atTime; // the geometry's own over those set in its group before it
    };
    struct ListState {
        Attributes inherited; // from enclosing groups
        Attributes local;     // set in this group so far
        std::vector<Pending> pending;

        // What an object read now takes: this group's settings over those around it.
        Attributes InScope() const { return local.Over(inherited); }
    };
    enum class ListEnd { EndOfText, EndGroup, Close };

    // parser.cpp: structure
    void readHeader();
    void readList(Scope scope, ListEnd end);
    void readListItems(Scope& scope, ListEnd end, ListState& list);
    void readObject(std::string_view name, Scope& scope);
    void readContainer(Scope& scope);
    void readGeometryChildren(Piece& piece, Attributes& own);
    void readContainerChild(std::string_view name, Piece& piece, Attributes& own);
    void readAttributeSetBody(Attributes& into);
    void addGeometry(Piece piece, const Scope& scope, const Attributes& own);
    void flush(ListState& list);
    void setAttribute(Scope& scope, std::string_view name);
    // Hands each object up to the ')' that closes the one being read to `read`, by name.
    template <typename Read>
    void readUntilClose(Read read)
    {
        for (;;) {
            const Token t = tok_.Next();
            if (t.kind == TokenKind::Close)
                return;
            if (t.kind == TokenKind::End)
                failAt(t.line, "missing ')' at the end of the text");
            read(objectName(t));
        }
    }

    // references.cpp: labels, the table of contents and references
    // Reads the object a `Reference ( id )` names, there, and comes back after the reference.
    template <typename Read>
    void followReference(Read read)
    {
        const Tokenizer::Mark back = enterReference();
        const std::size_t start = tok_.Save().pos;
        read();
        leaveReference(back, start);
    }
    Tokenizer::Mark enterReference();
    void leaveReference(Tokenizer::Mark back, std::size_t start);
    void findLabels();
    void readTableOfContents(Tokenizer& t);

    // geometry_reader.cpp: one object's body, from after its '(' to its ')'
    static bool isGeometry(std::string_view name);
    static bool isTransform(std::string_view name);
    static bool isAttribute(std::string_view name);
    Piece readGeometry(std::string_view name);
    Piece readTriMesh();
    Piece readPolygon();
    Piece readGeneralPolygon();
    Piece readMesh();
    Piece readTriangle();
    void readAttributeArray(Piece& piece);
    glm::dmat4 readTransform(std::string_view name);
    void readAttribute(std::string_view name, Attributes& into);

    // token_readers.cpp: tokens and faults
    std::string_view objectName(const Token& t);
    void expectOpen(std::string_view after);
    void expectClose(std::string_view in);
    void skipToClose();
    // An object whose body is not used: its '(' and everything up to its ')'.
    void skipBody(std::string_view name);
    double number(std::string_view in);
    std::uint32_t count(std::string_view in);
    glm::vec3 vec3(std::string_view in);
    [[noreturn]] void fail(const std::string& what);
    [[noreturn]] void failAt(int line, const std::string& what);
    // A fault the reading goes on after: its message names the line.
    void noteAt(int line, const std::string& what);

    Tokenizer tok_;
    std::string_view text_;
    MeshBuilder builder_;
    std::vector<std::string> messages_;
    std::vector<ListState*> lists_; // open groups, innermost last
    std::map<std::string, Tokenizer::Mark, std::less<>> labels_;
    std::map<std::uint32_t, std::string> references_;
    bool labelsFound_ = false;
    int referenceDepth_ = 0;
    int referencesFollowed_ = 0;
    std::size_t referencedBytes_ = 0; // text read again through references
    int depth_ = 0;
};

}  // namespace platform::metafile
