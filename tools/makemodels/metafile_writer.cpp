/*
 * Turns parts into model text. WriteMetafile writes a header line with the title, then calls
 * WritePart for each part in order. WritePart writes the mesh through WriteTriMesh, then the
 * part's attribute group. Every float goes through Number, so the same values always give the same
 * characters. All the writers append to one shared string, so the order of calls is the order of
 * the text.
 */
#include "metafile_writer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace makemodels {

namespace {

// Fixed-point text keeps the output the same on every run and every locale-free printf.
std::string Number(float v) {
    char buffer[32];
    // Four decimals, then trailing zeros and a bare point are trimmed: 1.5 prints "1.5000" and
    // becomes "1.5", 2 becomes "2", and -0.00001 prints "-0.0000", trims to "-0" and is written as
    // "0".
    std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(v));
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string Triple(glm::vec3 v) { return Number(v.x) + " " + Number(v.y) + " " + Number(v.z); }

void WriteTriMesh(std::string& out, const Mesh& mesh) {
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto p : mesh.points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    out += "  TriMesh (\n";
    // The header holds the triangle count and the point count, with the other fields fixed as
    // written.
    out += "    " + std::to_string(mesh.TriangleCount()) + " 0 0 0 " +
           std::to_string(mesh.points.size()) + " 1\n";
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        out += "    " + std::to_string(mesh.indices[i]) + " " + std::to_string(mesh.indices[i + 1]) +
               " " + std::to_string(mesh.indices[i + 2]) + "\n";
    for (auto p : mesh.points) out += "    " + Triple(p) + "\n";
    // The bounding box gathered by the loop above, lo then hi, on one line.
    out += "    " + Triple(lo) + " " + Triple(hi) + " False\n";
    out += "  )\n";
    out += "  AttributeArray ( 3 0 2 0 0\n";
    for (auto n : mesh.normals) out += "    " + Triple(n) + "\n";
    out += "  )\n";
}

void WritePart(std::string& out, const Part& part) {
    out += "Container (\n";
    WriteTriMesh(out, part.mesh);
    out += "  Container (\n    AttributeSet ( )\n";
    if (part.shininess > 0.0f)
        out += "    SpecularColor ( 0.6 0.6 0.6 )\n    SpecularControl ( " + Number(part.shininess) + " )\n";
    out += "    DiffuseColor ( " + Triple(part.colour) + " )";
    if (part.opacity < 1.0f)
        out += "\n    TransparencyColor ( " + Triple(glm::vec3(part.opacity)) + " )";
    out += " ) )\n";
}

}  // namespace

std::string WriteMetafile(const std::string& title, const std::vector<Part>& parts) {
    std::string out = "3DMetafile ( 1 6 Normal toc> )\n# " + title + "\n";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        WritePart(out, parts[i]);
        // The last part's closing stays the text's end, as the recolouring expects.
        if (i + 1 == parts.size()) out.pop_back();
    }
    return out;
}

}  // namespace makemodels
