#pragma once
// Packages for the package tests: built in memory with libzip, so that no binary is checked in,
// and the real samples read where the build says they lie.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace idml_test {

struct Entry {
    std::string name;
    std::string bytes;
    bool stored = false;  // kept uncompressed (the mimetype entry)
};

/// A ZIP archive of `entries`, in their order; a name ending in '/' is a directory entry.
inline std::string MakeZip(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    for (const Entry& e : entries) {
        if (!e.name.empty() && e.name.back() == '/') {
            zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // libzip copies nothing: the bytes must stay until zip_close.
        zip_source_t* data = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (e.stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    std::string bytes;
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    bytes.resize(static_cast<size_t>(size));
    zip_source_read(out, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

/// The smallest designmap naming `parts` as (element, src) pairs.
inline std::string DesignMap(const std::vector<std::pair<std::string, std::string>>& parts = {}) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Document xmlns:idPkg=\"http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging\" Self=\"d\">\n";
    for (const auto& p : parts) xml += "<" + p.first + " src=\"" + p.second + "\"/>\n";
    return xml + "</Document>\n";
}

inline const char* const kMimetype = "application/vnd.adobe.indesign-idml-package";

/// The folder holding the sample packages; empty when this checkout has none beside it.
inline std::string SamplesDir() { return PAGEHOST_IDML_SAMPLES; }

inline std::string Sample(const std::string& name) { return SamplesDir() + "/" + name; }

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// The graphic part of the generated packages: red, green and blue RGB colours and None.
inline const char* const kRgbGraphicPart = R"(<idPkg:Graphic xmlns:idPkg="p">
 <Color Self="Color/Red" Model="Process" Space="RGB" ColorValue="255 0 0" Name="Red"/>
 <Color Self="Color/Green" Model="Process" Space="RGB" ColorValue="0 255 0" Name="Green"/>
 <Color Self="Color/Blue" Model="Process" Space="RGB" ColorValue="0 0 255" Name="Blue"/>
 <Swatch Self="Swatch/None" Name="None"/>
</idPkg:Graphic>
)";

/// A package of one 400 x 300 page (the package's spread coordinates are the host's) holding
/// shapes with their paths: a red circle (Name "oval", centre 100 100, radius 50), a blue
/// triangle ("triangle", 200 50 / 250 150 / 150 150), an open green line 4 points wide ("line",
/// 50 170 to 150 170), a red square with a square hole ("holed", 200 180 to 300 280, the hole
/// 230 210 to 270 250, its path turning the other way), a locked rectangle ("locked", 300 20 to
/// 380 60) and a text frame ("frame", 20 220 to 190 290) whose story "Ab", an inline blue
/// 10-point square, "cd", on layer "Art"; above it the empty layer "Notes", locked and not
/// printing.
inline std::string ShapesPackage() {
    const std::string graphic = kRgbGraphicPart;
    auto corners = [](const std::string& points) {
        return "<GeometryPathType PathOpen=\"false\"><PathPointArray>" + points +
               "</PathPointArray></GeometryPathType>";
    };
    auto at = [](const char* xy) { return std::string("<PathPointType Anchor=\"") + xy + "\"/>"; };
    auto item = [](const std::string& element, const std::string& name, const std::string& attributes,
                   const std::string& paths, const std::string& inside = "") {
        return "<" + element + " Self=\"" + name + "\" Name=\"" + name +
               "\" ItemLayer=\"l1\" ItemTransform=\"1 0 0 1 0 0\" " + attributes +
               "><Properties><PathGeometry>" + paths + "</PathGeometry></Properties>" + inside + "</" +
               element + ">\n";
    };
    const std::string oval =
        "<GeometryPathType PathOpen=\"false\"><PathPointArray>"
        "<PathPointType Anchor=\"50 100\" LeftDirection=\"50 127.614\" RightDirection=\"50 72.386\"/>"
        "<PathPointType Anchor=\"100 50\" LeftDirection=\"72.386 50\" RightDirection=\"127.614 50\"/>"
        "<PathPointType Anchor=\"150 100\" LeftDirection=\"150 72.386\" RightDirection=\"150 127.614\"/>"
        "<PathPointType Anchor=\"100 150\" LeftDirection=\"127.614 150\" RightDirection=\"72.386 150\"/>"
        "</PathPointArray></GeometryPathType>";
    const std::string filled = "StrokeColor=\"Swatch/None\" StrokeWeight=\"0\" FillColor=";
    const std::string spread =
        R"(<idPkg:Spread xmlns:idPkg="p"><Spread Self="s1" ItemTransform="1 0 0 1 0 0">
<Page Self="p1" GeometricBounds="0 0 300 400" ItemTransform="1 0 0 1 0 0"/>
)" + item("Oval", "oval", filled + "\"Color/Red\"", oval) +
        item("Polygon", "triangle", filled + "\"Color/Blue\"",
             corners(at("200 50") + at("250 150") + at("150 150"))) +
        item("GraphicLine", "line",
             "FillColor=\"Swatch/None\" StrokeColor=\"Color/Green\" StrokeWeight=\"4\"",
             "<GeometryPathType PathOpen=\"true\"><PathPointArray>" + at("50 170") + at("150 170") +
                 "</PathPointArray></GeometryPathType>") +
        item("Polygon", "holed", filled + "\"Color/Red\"",
             corners(at("200 180") + at("200 280") + at("300 280") + at("300 180")) +
                 corners(at("230 210") + at("270 210") + at("270 250") + at("230 250"))) +
        item("Rectangle", "locked", "Locked=\"true\"",
             corners(at("300 20") + at("300 60") + at("380 60") + at("380 20"))) +
        item("TextFrame", "frame", "ParentStory=\"st1\" PreviousTextFrame=\"n\"",
             corners(at("20 220") + at("20 290") + at("190 290") + at("190 220"))) +
        "</Spread></idPkg:Spread>\n";
    const std::string story =
        R"(<idPkg:Story xmlns:idPkg="p"><Story Self="st1"><ParagraphStyleRange><CharacterStyleRange>
<Content>Ab</Content>)" +
        item("Rectangle", "inline", filled + "\"Color/Blue\"",
             corners(at("0 0") + at("0 10") + at("10 10") + at("10 0")),
             "<AnchoredObjectSetting AnchoredPosition=\"InlinePosition\"/>") +
        "<Content>cd</Content></CharacterStyleRange></ParagraphStyleRange></Story></idPkg:Story>\n";
    const std::string designmap = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="p" Self="d" ActiveLayer="l1">
 <Layer Self="l1" Name="Art" Visible="true" Locked="false"/>
 <Layer Self="l2" Name="Notes" Visible="true" Locked="true" Printable="false"/>
 <idPkg:Graphic src="Resources/Graphic.xml"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
 <idPkg:Story src="Stories/Story_st1.xml"/>
</Document>
)";
    return MakeZip({{"mimetype", kMimetype, true},
                    {"designmap.xml", designmap},
                    {"Resources/Graphic.xml", graphic},
                    {"Spreads/Spread_s1.xml", spread},
                    {"Stories/Story_st1.xml", story}});
}

/// A package as older writers make it: its `<Page>`s carry neither bounds nor a transform, so
/// their size comes from the preferences (A4, 595.276 x 841.89, facing pages) and their place
/// from the spread (centred on the origin vertically, the binding at the origin). Spread 1 has
/// page 1 alone, right of the binding, with the red square "r1" at 50 50 on it; spread 2 pages
/// 2 and 3 (no BindingLocation: the binding between them), the green square "r2" at 50 50 on
/// page 2 and the blue "r3" at 100 420.945 on page 3. Every square is 100 points a side.
inline std::string PagesWithoutPlacePackage() {
    const std::string graphic = kRgbGraphicPart;
    const std::string preferences = R"(<idPkg:Preferences xmlns:idPkg="p">
 <DocumentPreference PageWidth="595.2755905511812" PageHeight="841.8897637795276" FacingPages="true"/>
</idPkg:Preferences>
)";
    auto square = [](const std::string& name, const std::string& colour, double x, double y) {
        auto at = [](double px, double py) {
            return "<PathPointType Anchor=\"" + std::to_string(px) + " " + std::to_string(py) + "\"/>";
        };
        return "<Rectangle Self=\"" + name + "\" Name=\"" + name + "\" ItemLayer=\"l1\" " +
               "ItemTransform=\"1 0 0 1 0 0\" StrokeColor=\"Swatch/None\" StrokeWeight=\"0\" " +
               "FillColor=\"Color/" + colour + "\"><Properties><PathGeometry><GeometryPathType " +
               "PathOpen=\"false\"><PathPointArray>" + at(x, y) + at(x, y + 100) + at(x + 100, y + 100) +
               at(x + 100, y) +
               "</PathPointArray></GeometryPathType></PathGeometry></Properties></Rectangle>\n";
    };
    const double top = -841.8897637795276 / 2;
    const std::string spread1 =
        "<idPkg:Spread xmlns:idPkg=\"p\"><Spread Self=\"s1\" PageCount=\"1\">\n"
        "<Page Self=\"p1\"/>\n" +
        square("r1", "Red", 50, top + 50) + "</Spread></idPkg:Spread>\n";
    const std::string spread2 =
        "<idPkg:Spread xmlns:idPkg=\"p\"><Spread Self=\"s2\" PageCount=\"2\" "
        "ItemTransform=\"1 0 0 1 0 900\">\n<Page Self=\"p2\"/>\n<Page Self=\"p3\"/>\n" +
        square("r2", "Green", -595.2755905511812 + 50, top + 50) + square("r3", "Blue", 100, 0) +
        "</Spread></idPkg:Spread>\n";
    const std::string designmap = R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="p" Self="d" ActiveLayer="l1">
 <Layer Self="l1" Name="Art" Visible="true" Locked="false"/>
 <idPkg:Graphic src="Resources/Graphic.xml"/>
 <idPkg:Preferences src="Resources/Preferences.xml"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
 <idPkg:Spread src="Spreads/Spread_s2.xml"/>
</Document>
)";
    return MakeZip({{"mimetype", kMimetype, true},
                    {"designmap.xml", designmap},
                    {"Resources/Graphic.xml", graphic},
                    {"Resources/Preferences.xml", preferences},
                    {"Spreads/Spread_s1.xml", spread1},
                    {"Spreads/Spread_s2.xml", spread2}});
}

}  // namespace idml_test
