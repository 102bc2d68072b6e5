/*
 * Builds, in memory, a zipped package of `pages` spreads with one page each, plus a single story
 * threaded through one text frame per page. Each spread's XML is made in the page loop and held
 * back, while its part name is recorded for the design map. The story part is added to that list
 * last. The zip is written in a fixed order: the mimetype entry, the design map, every spread in
 * page order, then the story. With zero pages there are no spreads, the story has no paragraphs,
 * and the design map lists only the story.
 */
#include "GeneratedPackage.h"

#include <utility>
#include <vector>

#include "IdmlTestSupport.h"

namespace bench {

std::string GeneratedPackage(int64_t pages) {
    std::vector<idml_test::Entry> entries;
    entries.push_back({"mimetype", idml_test::kMimetype, true});
    std::vector<std::pair<std::string, std::string>> parts;
    std::vector<idml_test::Entry> spreads;
    for (int64_t p = 0; p < pages; ++p) {
        const std::string n = std::to_string(p);
        // The frames form a chain on the ids tf0, tf1 and so on, and "n" marks an end. For three
        // pages, tf0 has previous "n" and next "tf1", and tf2 has previous "tf1" and next "n". A
        // single page gets "n" at both ends.
        const std::string previous = p == 0 ? "n" : "tf" + std::to_string(p - 1);
        const std::string next = p + 1 == pages ? "n" : "tf" + std::to_string(p + 1);
        const std::string name = "Spreads/Spread_sp" + n + ".xml";
        parts.push_back({"idPkg:Spread", name});
        // Each spread's transform moves it down by p * 850, so spread 2 sits at 1700. Its page is
        // 612 wide and 792 tall. Its closed four-point frame path spans -270 to 270 by -360 to
        // 360, which is 540 by 720.
        spreads.push_back(
            {name,
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<idPkg:Spread xmlns:idPkg=\"p\" "
             "DOMVersion=\"20.4\">\n"
             "<Spread Self=\"sp" +
                 n + "\" PageCount=\"1\" ItemTransform=\"1 0 0 1 0 " + std::to_string(p * 850) +
                 "\">\n<Page Self=\"pg" + n +
                 "\" GeometricBounds=\"0 0 792 612\" ItemTransform=\"1 0 0 1 -306 -396\"/>\n"
                 "<TextFrame Self=\"tf" +
                 n + "\" ParentStory=\"ust\" PreviousTextFrame=\"" + previous + "\" NextTextFrame=\"" + next +
                 "\" ContentType=\"TextType\" ItemTransform=\"1 0 0 1 0 0\"><Properties><PathGeometry>"
                 "<GeometryPathType PathOpen=\"false\"><PathPointArray>"
                 "<PathPointType Anchor=\"-270 -360\" LeftDirection=\"-270 -360\" RightDirection=\"-270 "
                 "-360\"/>"
                 "<PathPointType Anchor=\"-270 360\" LeftDirection=\"-270 360\" RightDirection=\"-270 360\"/>"
                 "<PathPointType Anchor=\"270 360\" LeftDirection=\"270 360\" RightDirection=\"270 360\"/>"
                 "<PathPointType Anchor=\"270 -360\" LeftDirection=\"270 -360\" RightDirection=\"270 -360\"/>"
                 "</PathPointArray></GeometryPathType></PathGeometry></Properties></TextFrame>\n"
                 "</Spread>\n</idPkg:Spread>\n"});
    }
    std::string story =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<idPkg:Story xmlns:idPkg=\"p\" DOMVersion=\"20.4\">\n"
        "<Story Self=\"ust\"><ParagraphStyleRange "
        "AppliedParagraphStyle=\"ParagraphStyle/$ID/NormalParagraphStyle\">"
        "<CharacterStyleRange AppliedCharacterStyle=\"CharacterStyle/$ID/[No character style]\">\n";
    // There are twenty numbered paragraphs a page, each a Content element followed by a Br, so 5
    // pages give paragraphs 0 to 99.
    for (int64_t i = 0; i < pages * 20; ++i)
        story += "<Content>Paragraph " + std::to_string(i) +
                 " of a long story that runs through every page of the document, threaded.</Content><Br/>\n";
    story += "</CharacterStyleRange></ParagraphStyleRange></Story>\n</idPkg:Story>\n";
    parts.push_back({"idPkg:Story", "Stories/Story_ust.xml"});
    // The design map is made only after every spread part and then the story part are in `parts`,
    // so it lists them in that order.
    entries.push_back({"designmap.xml", idml_test::DesignMap(parts)});
    for (idml_test::Entry& e : spreads) entries.push_back(std::move(e));
    entries.push_back({"Stories/Story_ust.xml", story});
    return idml_test::MakeZip(entries);
}

}  // namespace bench
