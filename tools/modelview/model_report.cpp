/*
 * Writes a plain-text report of a read shape, one "name: value" line per item with indented detail
 * lines beneath. The items are triangles, bounds, distinct colours, transparency, specular and
 * messages, in that order.
 */
#include "model_report.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include <glm/common.hpp>

namespace {

constexpr std::size_t kColoursListed = 8;

void writeBounds(const platform::ShapeData& shape, std::ostream& out)
{
    if (shape.vertices.empty()) {
        out << "bounds: none\n";
        return;
    }
    // lo starts at the largest float and hi at its negative, so the first vertex sets both.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const auto& v : shape.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    out << "bounds: " << lo.x << ' ' << lo.y << ' ' << lo.z << "  to  " << hi.x << ' ' << hi.y << ' ' << hi.z << '\n';
}

void writeColours(const platform::ShapeData& shape, std::ostream& out)
{
    // The set holds exact float tuples, so colours that differ only in alpha count as two. The
    // listing comes out sorted by red, then green, blue and alpha.
    std::set<std::tuple<float, float, float, float>> colours;
    for (const auto& v : shape.vertices)
        colours.emplace(v.color.r, v.color.g, v.color.b, v.color.a);
    out << "colours: " << colours.size() << '\n';
    std::size_t listed = 0;
    for (const auto& [r, g, b, a] : colours) {
        // The count is tested before printing, so at most eight colours are listed, and only a
        // ninth colour adds the ellipsis.
        if (listed++ == kColoursListed) {
            out << "  ...\n";
            break;
        }
        out << "  " << r << ' ' << g << ' ' << b << "  alpha " << a << '\n';
    }
}

}  // namespace

void WriteModelReport(const platform::ShapeData& shape, std::ostream& out)
{
    out << "triangles: " << shape.triangleCount() << '\n';
    writeBounds(shape, out);
    writeColours(shape, out);
    out << "transparency: " << (shape.hasTransparency ? "yes" : "no") << '\n';
    out << "specular: " << shape.specular.r << ' ' << shape.specular.g << ' ' << shape.specular.b << "  control "
        << shape.shininess << '\n';
    out << "messages: " << shape.messages.size() << '\n';
    for (const auto& m : shape.messages)
        out << "  " << m << '\n';
}
