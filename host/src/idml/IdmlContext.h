#pragma once
// The state of one open of a package: the document being built, the package and its
// designmap, what each `Self` ID of the package became, and what the model cannot represent.
// The readers of the parts share it; it lives for one open only.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compose/IMultiColumnTextFrame.h"
#include "database/IDataBase.h"
#include "idml/IdmlPackage.h"
#include "idml/IdmlXml.h"
#include "types/PMTypes.h"

namespace pagehost::idml {

/// A map from the package's `Self` IDs to the UIDs of the objects made for them.
using SelfMap = std::map<std::string, UID>;

/// A text frame met in the spreads, threaded into its story once the stories are read.
struct IdmlTextFrame {
    UID frame;  ///< the graphic frame (a spline of frame kind 4)
    std::string self, story, previous;
    TextFrameOptions options;
};

struct IdmlContext {
    /// The new document's database (not yet in front; nobody sees it before the open ends).
    IDataBase* db = nullptr;
    /// The package's file name, for messages.
    std::string name;
    IdmlPackage* package = nullptr;
    /// designmap.xml, parsed; its `idPkg:*` children name the other parts in reading order.
    IdmlNode designmap;

    SelfMap swatches;  // colours, tints, gradients, mixed inks and Swatch/None, by Self
    SelfMap inks;
    SelfMap paragraphStyles;
    SelfMap characterStyles;
    SelfMap objectStyles;
    /// Each object style's element as the package has it, by Self: the anchoring, text wrap and
    /// text-frame settings it gives the items that apply it are read from it with the items.
    std::map<std::string, IdmlNode> objectStyleNodes;
    SelfMap tableStyles;
    SelfMap cellStyles;
    SelfMap layers;
    SelfMap stories;
    SelfMap pageItems;
    /// The text frames of the spreads in the order read (IdmlSpreads.cpp, IdmlStories.cpp).
    std::vector<IdmlTextFrame> textFrames;
    /// The cells of the tables planned so far (IdmlTables.cpp), against the open's cap.
    int64_t tableCells = 0;
    /// The elements and text of the parts parsed so far, against the package's caps.
    IdmlBudget budget;
    /// Whether some formatting asks for a face of a width other than the normal one
    /// ("Condensed"), whose faces are checked once the stories are read.
    bool widthAsked = false;

    /// Why the open failed, "PART: line N: reason" where the part and line are known.
    std::string error;

    /// The `src` of every designmap child element named `element` ("idPkg:Spread"), in the
    /// designmap's order.
    std::vector<std::string> PartsOf(const std::string& element) const;
    /// Inflates and parses the part `name` into `root`; false with `error` set.
    bool ReadPart(const std::string& name, IdmlNode& root);
    /// Inflates the part `name` and streams the children of its document element to `visit`
    /// (`ScanIdmlPart`); false with `error` set.
    bool ScanPart(const std::string& name, const IdmlChildVisitor& visit);

    /// Counts `count` things of one kind the model cannot represent. `one` and `many` are the
    /// report's words for one and for several ("text path opened as a plain frame", "text paths
    /// opened as plain frames"); kinds are reported in the order first counted.
    void NotRepresented(const std::string& one, const std::string& many, int count = 1);
    /// Counts `key` once for a kind however often it is met ("PointSize" for the text settings
    /// the model has no class for).
    void NotRepresentedOnce(const std::string& one, const std::string& many, const std::string& key);
    /// As above for a setting of the package's XML (a key a person does not read): the report
    /// names the families of the settings by readable names (SettingFamily) instead of the keys.
    void NotRepresentedSetting(const std::string& one, const std::string& many, const std::string& setting);
    /// The report's lines, one per kind: "3 text paths opened as plain frames"; a kind counted by
    /// key names its first five keys in the order met ("3 font families ...: A, B, C"), every one
    /// with `all`; a kind of settings its first five families ("280 kinds of text setting ... in
    /// 24 families: nested and GREP styles, kerning, ..."), every one with its settings with `all`.
    std::vector<std::string> Report(bool all = false) const;

private:
    struct Kind {
        std::string one;
        std::string many;
        int count = 0;
        std::set<std::string> keys;
        std::vector<std::string> named;  // the keys in the order met
        /// For settings: each family met, by its readable name, with its settings in the order met.
        std::vector<std::pair<std::string, std::vector<std::string>>> families;
    };
    std::vector<Kind> notRepresented_;
};

/// The family a setting of the package's XML belongs to, by a readable name: "hyphenation" for
/// HyphenateLadderLimit, "paragraph rules" for RuleAboveColor; a setting of no known family by
/// its own words ("SameParaStyleSpacing" reads "same para style spacing").
std::string SettingFamily(const std::string& setting);

/// Reads designmap's layers and sections, then MasterSpreads/* and Spreads/* in designmap's
/// order, into the document. False with `context.error` set when the open must fail.
bool ReadIdmlSpreads(IdmlContext& context);
/// Reads Stories/* and XML/BackingStory.xml into the document's stories. False with
/// `context.error` set when the open must fail.
bool ReadIdmlStories(IdmlContext& context);

}  // namespace pagehost::idml
