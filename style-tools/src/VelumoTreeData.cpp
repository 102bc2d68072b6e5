/*
 * Supplies the data behind the plug-in's check-box trees. The override trees and the report's
 * attribute tree hold a flat vector of nodes addressed by index, built by CharacterTable or
 * ParagraphTable, with each parent stored as an index and -1 for the root. The report's style tree
 * instead holds styles read from the workspace's style group hierarchy and addresses them by key,
 * the style's UID, with parents stored as keys. Check states are 0, 2, and 1 for a parent whose
 * children disagree. SetCheckState pushes a change down to descendants and recomputes ancestors,
 * and shown flags in the index trees follow the same upward rule.
 */
#include "VelumoTreeData.h"

#include <initializer_list>

#include "CreateObject.h"
#include "DataInterfaces.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "IPMStream.h"
#include "ISession.h"
#include "IStyleGroupHierarchy.h"
#include "IStyleGroupManager.h"
#include "IVelumoStyleUtils.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "PlugIn.h"

// Orders IDs by the sign of the difference of their values; other is cast without a check, so it
// must be of this node type.
int32 VelumoOverrideNodeID::Compare(const NodeIDClass* other) const {
    return value_ - static_cast<const VelumoOverrideNodeID*>(other)->value_;
}

// Read and Write transfer the same single int32, so a streamed ID round-trips as one value.
void VelumoOverrideNodeID::Read(IPMStream* stream) { stream->XferInt32(value_); }

// Write is const, so the member goes through a local copy for the transfer call.
void VelumoOverrideNodeID::Write(IPMStream* stream) const {
    int32 value = value_;
    stream->XferInt32(value);
}

namespace {

// In both tables, index 0 is the root, 1 the Basic Character Attributes heading, 2 the font UID
// row and 3 the font style row. Document font names are hung under 3.
constexpr int32 kFontStyleNode = 3;

// One row of a fixed group, holding its class ID and, for the character table, a stored name.
struct Attribute {
    uint32 cls;
    const char* name = nullptr;
};

using Group = std::initializer_list<Attribute>;

// Each group lists its attributes in the order their rows appear under the group's heading.
const Group kBasicCharacter = {{0x1B2B, "kTextAttrFontUIDBoss"},     {0x1B02, "kTextAttrFontStyleBoss"},
                               {0x1B03, "kTextAttrPointSizeBoss"},   {0x1B1B, "kTextAttrLeadBoss"},
                               {0x1B13, "kTextAttrPairKernBoss"},    {0x1B0B, "kTextAttrTrackKernBoss"},
                               {0x1B11, "kTextAttrCapitalModeBoss"}, {0x1B3C, "kTextAttrPositionModeBoss"},
                               {0x1B2A, "kTextAttrUnderlineBoss"},   {0x1B08, "kTextAttrLigaturesBoss"},
                               {0x1B24, "kTextAttrNoBreakBoss"},     {0x1B3D, "kTextAttrStrikethruBoss"}};
const Group kAdvancedCharacter = {{0x1B06, "kTextAttrXGlyphScaleBoss"},
                                  {0x1B15, "kTextAttrYGlyphScaleBoss"},
                                  {0x1B10, "kTextAttrBLShiftBoss"},
                                  {0x1B4B, "kTextAttrSkewAngleBoss"},
                                  {0x1B1D, "kTextAttrLanguageBoss"}};
const Group kCharacterColor = {{0x1B01, "kTextAttrColorBoss"},      {0x1B42, "kTextAttrTintBoss"},
                               {0x1B44, "kTextAttrOverprintBoss"},  {0x1B12, "kTextAttrStrokeColorBoss"},
                               {0x1B41, "kTextAttrStrokeTintBoss"}, {0x1B43, "kTextAttrStrokeOverprintBoss"},
                               {0x1B0A, "kTextAttrOutlineBoss"}};
const Group kOpenType = {{0x1B6F, "kTextAttrOTFTitlingBoss"}, {0x1B8C, "kTextAttrOTFContextAltBoss"},
                         {0x1BCA, "kTextAttrOTFSwashBoss"},   {0x1B6C, "kTextAttrOTFOrdinalBoss"},
                         {0x1B6E, "kTextAttrOTFDiscLigBoss"}, {0x1B6D, "kTextAttrOTFFractionBoss"},
                         {0x1B88, "kSlashedZeroOTFBoss"},     {0x1B2C, "kTextAttrFigureStyleBoss"},
                         {0x1B81, "kOTPositionalFormsBoss"},  {0x1B89, "kStylisticSetsOTFBoss"}};
const Group kUnderline = {
    {0x1B94, "kTextAttrCharUnderlineWeightOffsetBoss"}, {0x1B95, "kTextAttrCharUnderlineTypeBoss"},
    {0x1B91, "kTextAttrCharUnderlineOffsetBoss"},       {0x1B8D, "kTextAttrCharUnderlineColorBoss"},
    {0x1B92, "kTextAttrCharUnderlineOverprintBoss"},    {0x1B93, "kTextAttrCharUnderlineTintBoss"},
    {0x1B8E, "kTextAttrCharUnderlineGapColorBoss"},     {0x1B90, "kTextAttrCharUnderlineGapTintBoss"},
    {0x1B8F, "kTextAttrCharUnderlineGapOverprintBoss"}};
const Group kStrikethrough = {
    {0x1B9E, "kTextAttrCharStrikeThroughWeightOffsetBoss"}, {0x1B9D, "kTextAttrCharStrikeThroughTypeBoss"},
    {0x1B9A, "kTextAttrCharStrikeThroughOffsetBoss"},       {0x1B96, "kTextAttrCharStrikeThroughColorBoss"},
    {0x1B9B, "kTextAttrCharStrikeThroughOverprintBoss"},    {0x1B9C, "kTextAttrCharStrikeThroughTintBoss"},
    {0x1B97, "kTextAttrCharStrikeThroughGapColorBoss"},     {0x1B99, "kTextAttrCharStrikeThroughGapTintBoss"},
    {0x1B98, "kTextAttrCharStrikeThroughGapOverprintBoss"}};

// The paragraph table's own groups store no names.
const Group kIndents = {{0x1B7E}, {0x1B73}, {0x1B87}, {0x1B16}, {0x1B17},
                        {0x1B18}, {0x1B65}, {0x1B26}, {0x1B27}, {0x4266}};
const Group kTabs = {{0x1B29}};
const Group kRuleAbove = {{0x1B5C}, {0x1B4D}, {0x1B4F}, {0x1B50}, {0x1B51}, {0x1B52}, {0x1B71},
                          {0x1B4C}, {0x1B4E}, {0x1B5A}, {0x1B77}, {0x1B78}, {0x1B79}, {0x1B86}};
const Group kRuleBelow = {{0x1B5D}, {0x1B54}, {0x1B56}, {0x1B57}, {0x1B58}, {0x1B59}, {0x1B72},
                          {0x1B53}, {0x1B55}, {0x1B5B}, {0x1B7B}, {0x1B7C}, {0x1B7D}};
const Group kKeep = {{0x1B39}, {0x1B40}, {0x1B38}, {0x1B3A}, {0x1B3B}, {0x1B37}};
const Group kHyphenation = {{0x1B1F}, {0x1B23}, {0x1B20}, {0x1B21}, {0x1B14},
                            {0x1B25}, {0x1B83}, {0x1B22}, {0x1B68}, {0x1B85}};
const Group kJustification = {{0x1B2D}, {0x1B2E}, {0x1B2F}, {0x1B30}, {0x1B31}, {0x1B32},
                              {0x1B33}, {0x1B34}, {0x1B35}, {0x1B1A}, {0x1B6B}, {0x1B0C}};
const Group kDropCaps = {{0x1B0D}, {0x1B0E}, {0x1B80}, {0x1B75}};
// An empty group, for a heading whose rows are all subgroups.
const Group kNone = {};

// A null name becomes an empty string, and the name is marked not to be translated.
VelumoTreeNode Node(int32 parent, uint32 cls, const char* name) {
    VelumoTreeNode node;
    node.parent = parent;
    node.attributeClass = ClassID(cls);
    node.name = PMString(name ? name : "", PMString::kNoTranslate);
    return node;
}

/// Appends a heading under `parent` and its attributes (stored names kept when `withNames`).
int32 AddGroup(std::vector<VelumoTreeNode>& nodes, int32 parent, const char* heading, const Group& attributes,
               bool withNames) {
    // The heading takes the next free index, and its attributes point to it, so they must follow
    // it directly. In CharacterTable the first heading lands at 1, its twelve rows at 2 to 13, and
    // the next heading at 14.
    const int32 index = static_cast<int32>(nodes.size());
    nodes.push_back(Node(parent, 0, heading));
    for (const Attribute& a : attributes) nodes.push_back(Node(index, a.cls, withNames ? a.name : ""));
    // The index is returned so that a caller can nest subgroups under this heading.
    return index;
}

// Fetches the style utilities on every call; callers must cope with a null result.
InterfacePtr<IVelumoStyleUtils> Utils() { return UtilsBoss::QueryUtils<IVelumoStyleUtils>(); }

}  // namespace

namespace velumo {

// Gives 59 nodes: the root at 0 with parent -1, and each group heading under the root.
std::vector<VelumoTreeNode> CharacterTable() {
    std::vector<VelumoTreeNode> nodes{Node(-1, 0, "Character Overrides")};
    AddGroup(nodes, 0, "Basic Character Attributes", kBasicCharacter, true);
    AddGroup(nodes, 0, "Advanced Character Attributes", kAdvancedCharacter, true);
    AddGroup(nodes, 0, "Character Color", kCharacterColor, true);
    AddGroup(nodes, 0, "OpenType Features", kOpenType, true);
    AddGroup(nodes, 0, "Underline Options", kUnderline, true);
    AddGroup(nodes, 0, "Strikethrough Options", kStrikethrough, true);
    return nodes;
}

// Has the same shape as the character table, but drops the stored names and adds paragraph groups
// between the character groups. Rule Above and Rule Below are nested under Paragraph Rules.
std::vector<VelumoTreeNode> ParagraphTable() {
    std::vector<VelumoTreeNode> nodes{Node(-1, 0, "Paragraph Overrides")};
    AddGroup(nodes, 0, "Basic Character Attributes", kBasicCharacter, false);
    AddGroup(nodes, 0, "Advanced Character Attributes", kAdvancedCharacter, false);
    AddGroup(nodes, 0, "Indents and Spacing", kIndents, false);
    AddGroup(nodes, 0, "Tabs", kTabs, false);
    // A heading with no attribute rows; its index becomes the parent of both rule groups.
    const int32 rules = AddGroup(nodes, 0, "Paragraph Rules", kNone, false);
    AddGroup(nodes, rules, "Rule Above", kRuleAbove, false);
    AddGroup(nodes, rules, "Rule Below", kRuleBelow, false);
    AddGroup(nodes, 0, "Keep Options", kKeep, false);
    AddGroup(nodes, 0, "Hyphenation", kHyphenation, false);
    AddGroup(nodes, 0, "Justification", kJustification, false);
    AddGroup(nodes, 0, "Drop Caps & Nested Styles", kDropCaps, false);
    AddGroup(nodes, 0, "Character Color", kCharacterColor, false);
    AddGroup(nodes, 0, "OpenType Features", kOpenType, false);
    AddGroup(nodes, 0, "Underline Options", kUnderline, false);
    AddGroup(nodes, 0, "Strikethrough Options", kStrikethrough, false);
    return nodes;
}

// Both "no data" and "data set to false" return false, so found lets a caller tell them apart.
bool ReportMode(const IPMUnknown* tree, bool* found) {
    InterfacePtr<IBoolData> mode(tree, IID_IBOOLDATA);
    if (found) *found = mode != nullptr;
    return mode && mode->Get();
}

UID ReportStyleRoot(bool paragraphStyles) {
    // Any missing link from session to workspace, or a workspace without the requested manager,
    // yields kInvalidUID.
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
    InterfacePtr<IStyleGroupManager> manager(
        workspace, paragraphStyles ? IID_IPARASTYLEGROUPMANAGER : IID_ICHARSTYLEGROUPMANAGER);
    return manager ? manager->GetRootHierarchyUID() : kInvalidUID;
}

}  // namespace velumo

int32 VelumoIndexTreeViewData::GetParent(int32 node) const {
    // An out-of-range index reports -1, the same value as the root's parent, so a walk up stops
    // there.
    return InRange(node) ? nodes_[static_cast<size_t>(node)].parent : -1;
}

ClassID VelumoIndexTreeViewData::GetAttributeClass(int32 node) const {
    return InRange(node) ? nodes_[static_cast<size_t>(node)].attributeClass : kInvalidClass;
}

// Nodes whose class is kInvalidClass show their stored name. Others are named by the style
// utilities from their class, or get an empty name when the utilities can't be fetched.
PMString VelumoIndexTreeViewData::GetNodeName(int32 node) const {
    if (!InRange(node)) return PMString();
    const VelumoTreeNode& n = nodes_[static_cast<size_t>(node)];
    if (n.attributeClass == kInvalidClass) return n.name;
    InterfacePtr<IVelumoStyleUtils> utils(Utils());
    return utils ? utils->GetAttributeName(n.attributeClass) : PMString();
}

bool16 VelumoIndexTreeViewData::IsShown(int32 node) const {
    return InRange(node) && nodes_[static_cast<size_t>(node)].shown;
}

// Hiding the last shown font name under node 3 hides node 3, then node 1 if none of 2 to 13 is
// shown, and so on up. The walk ends when the parent -1 is reached, and the step bound keeps a
// damaged chain finite.
void VelumoIndexTreeViewData::SetShown(int32 node, bool16 shown) {
    // Up the chain: a parent is shown exactly when one of its children is.
    for (int32 steps = 0; InRange(node) && steps <= CountNodes(); ++steps) {
        nodes_[static_cast<size_t>(node)].shown = shown ? kTrue : kFalse;
        const int32 parent = nodes_[static_cast<size_t>(node)].parent;
        bool16 any = kFalse;
        // All nodes are scanned, so the siblings of the node just set, including itself, decide
        // the parent's flag.
        for (const VelumoTreeNode& n : nodes_)
            if (n.parent == parent && n.shown) any = kTrue;
        node = parent;
        shown = any;
    }
}

int32 VelumoIndexTreeViewData::GetCheckState(int32 node) const {
    // An out-of-range index reads as 1, the state of disagreeing children.
    return InRange(node) ? nodes_[static_cast<size_t>(node)].checkState : 1;
}

// Sets the node and, recursively, every node whose parent it is. There is no range check, so
// callers must pass a valid index. The i != node test stops a node listed as its own parent from
// recursing forever.
void VelumoIndexTreeViewData::SetSubtree(int32 node, int32 state) {
    nodes_[static_cast<size_t>(node)].checkState = state;
    for (int32 i = 0; i < CountNodes(); ++i)
        if (i != node && nodes_[static_cast<size_t>(i)].parent == node) SetSubtree(i, state);
}

void VelumoIndexTreeViewData::SetCheckState(int32 node, int32 state) {
    if (!InRange(node)) return;
    // Descendants are set first, so the ancestor pass below sees their new states.
    SetSubtree(node, state);
    for (int32 a = nodes_[static_cast<size_t>(node)].parent, steps = 0; InRange(a) && steps <= CountNodes();
         a = nodes_[static_cast<size_t>(a)].parent, ++steps) {
        // Starts at -1 for no child seen, takes the first child's state, and becomes 1 at the
        // first child that differs. For children 2, 2, 0 it runs 2, 2, 1.
        int32 shared = -1;
        for (const VelumoTreeNode& n : nodes_) {
            if (n.parent != a) continue;
            shared = shared < 0 || shared == n.checkState ? n.checkState : 1;
        }
        // A node with no children leaves its state as it was; the step bound stops a looping
        // parent chain.
        if (shared >= 0) nodes_[static_cast<size_t>(a)].checkState = shared;
    }
}

// The names are appended after the fixed table, so the table's indices stay put.
void VelumoIndexTreeViewData::AddFontNameNodes() {
    InterfacePtr<IVelumoStyleUtils> utils(Utils());
    if (!utils) return;
    for (const PMString& name : utils->GetDocumentFontNames()) {
        VelumoTreeNode node;
        node.parent = kFontStyleNode;
        node.name = name;
        nodes_.push_back(node);
    }
}

VelumoCharOverrideTreeViewData::VelumoCharOverrideTreeViewData(IPMUnknown* boss)
    : VelumoIndexTreeViewData(boss) {
    // The table must exist before the font names are added, because they rely on index 3 being the
    // font style row.
    nodes_ = velumo::CharacterTable();
    AddFontNameNodes();
}

VelumoParaOverrideTreeViewData::VelumoParaOverrideTreeViewData(IPMUnknown* boss)
    : VelumoIndexTreeViewData(boss) {
    nodes_ = velumo::ParagraphTable();
    AddFontNameNodes();
}

VelumoExportStylesAttrTreeViewData::VelumoExportStylesAttrTreeViewData(IPMUnknown* boss)
    : VelumoIndexTreeViewData(boss) {
    // Without report mode data the tree stays empty, and unlike the override trees no font names
    // are added.
    bool found = false;
    const bool paragraphs = velumo::ReportMode(this, &found);
    if (found) nodes_ = paragraphs ? velumo::ParagraphTable() : velumo::CharacterTable();
}

void VelumoExportStylesAttrTreeViewData::GetCheckedNodes(std::vector<VelumoTreeNode>& out) const {
    out.clear();
    // The root is skipped, and headings are collected alongside their rows whenever they are
    // checked or mixed.
    for (const VelumoTreeNode& n : nodes_)
        if (n.parent != -1 && (n.checkState == 2 || n.checkState == 1)) out.push_back(n);
}

VelumoExportStylesTreeViewData::VelumoExportStylesTreeViewData(IPMUnknown* boss)
    : CPMUnknown<IVelumoOverrideTreeViewData>(boss) {
    // The tree stays empty when there is no report mode data, no database or no root group.
    bool found = false;
    const bool paragraphs = velumo::ReportMode(this, &found);
    if (!found) return;
    ISession* session = PlugInSession();
    IActiveContext* context = session ? session->GetActiveContext() : nullptr;
    IDataBase* db = GetDataBase(context ? context->GetContextWorkspace() : nullptr);
    const UID root = velumo::ReportStyleRoot(paragraphs);
    if (!db || root == kInvalidUID) return;
    VelumoTreeNode node;
    node.parent = -1;
    // Keys are UIDs cast to int32, and children store their parent's UID, which ties the first
    // level to this root key.
    node.key = static_cast<int32>(root.Get());
    node.isGroup = kTrue;
    node.name = PMString("All Styles", PMString::kNoTranslate);
    // Every node starts unchecked.
    node.checkState = 0;
    nodes_.push_back(node);
    AddChildren(db, root);
}

void VelumoExportStylesTreeViewData::AddChildren(IDataBase* db, UID group) {
    InterfacePtr<IStyleGroupHierarchy> hierarchy(
        InstantiateAs<IStyleGroupHierarchy>(db, group, IID_ISTYLEHIERARCHY));
    // Adding stops once there are more nodes than UIDs in the database, which bounds the recursion
    // if the hierarchy loops back on itself.
    if (!hierarchy || static_cast<int32>(nodes_.size()) > db->CountUIDs()) return;
    for (int32 i = 0; i < hierarchy->GetChildCount(); ++i) {
        const UID child = hierarchy->GetChildUID(i);
        InterfacePtr<IStyleGroupHierarchy> item(
            InstantiateAs<IStyleGroupHierarchy>(db, child, IID_ISTYLEHIERARCHY));
        // A child that can't be opened is skipped without stopping its siblings.
        if (!item) continue;
        VelumoTreeNode node;
        node.parent = static_cast<int32>(group.Get());
        node.key = static_cast<int32>(child.Get());
        // A group without members is listed as a style.
        node.isGroup = item->GetChildCount() > 0 ? kTrue : kFalse;
        node.name = item->GetName(kTrue);
        node.name.SetTranslatable(kFalse);
        node.checkState = 0;
        nodes_.push_back(node);
        // The walk is depth first, so a group's members follow it directly and nodes_ stays in
        // tree order.
        if (node.isGroup) AddChildren(db, child);
    }
}

int32 VelumoExportStylesTreeViewData::Find(int32 key) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].key == key) return static_cast<int32>(i);
    return -1;
}

int32 VelumoExportStylesTreeViewData::GetParent(int32 key) const {
    const int32 at = Find(key);
    return at < 0 ? -1 : nodes_[static_cast<size_t>(at)].parent;
}

int32 VelumoExportStylesTreeViewData::CountChildren(int32 key) const {
    int32 count = 0;
    for (const VelumoTreeNode& n : nodes_)
        if (n.parent == key) ++count;
    return count;
}

// Counts n down across matching children in vector order, so an n of 0 picks the first. It returns
// -1 when there are fewer than n + 1 children.
int32 VelumoExportStylesTreeViewData::GetNthChild(int32 key, int32 n) const {
    for (const VelumoTreeNode& node : nodes_)
        if (node.parent == key && n-- == 0) return node.key;
    return -1;
}

// Counts the nodes of parent that come before child in the vector, which matches GetNthChild's
// order. The child's own parent is not compared with parent.
int32 VelumoExportStylesTreeViewData::GetChildIndex(int32 parent, int32 child) const {
    const int32 at = Find(child);
    if (at < 0) return -1;
    int32 index = 0;
    for (int32 i = 0; i < at; ++i)
        if (nodes_[static_cast<size_t>(i)].parent == parent) ++index;
    return index;
}

// Nodes marked as groups are skipped even when checked, and an empty group counts as a style
// because AddChildren marks it so.
void VelumoExportStylesTreeViewData::GetCheckedNodes(std::vector<VelumoTreeNode>& out) const {
    out.clear();
    for (const VelumoTreeNode& n : nodes_)
        if (n.checkState == 2 && !n.isGroup) out.push_back(n);
}

PMString VelumoExportStylesTreeViewData::GetNodeName(int32 key) const {
    const int32 at = Find(key);
    return at < 0 ? PMString() : nodes_[static_cast<size_t>(at)].name;
}

int32 VelumoExportStylesTreeViewData::GetCheckState(int32 key) const {
    const int32 at = Find(key);
    // An unknown key reads as 1, as in the index trees.
    return at < 0 ? 1 : nodes_[static_cast<size_t>(at)].checkState;
}

// Recurses by key, and the n.key != key test stops a node naming itself as parent.
void VelumoExportStylesTreeViewData::SetSubtree(int32 key, int32 state) {
    for (VelumoTreeNode& n : nodes_)
        if (n.parent == key && n.key != key) {
            n.checkState = state;
            SetSubtree(n.key, state);
        }
}

// Ancestors are recomputed before the descendants change. This works because an ancestor depends
// only on its direct children, and this node is already set.
void VelumoExportStylesTreeViewData::SetCheckState(int32 key, int32 state) {
    const int32 at = Find(key);
    if (at < 0) return;
    nodes_[static_cast<size_t>(at)].checkState = state;
    // Climbs by key until no node is found for the parent, as above the root whose parent is -1;
    // the step bound stops loops.
    for (int32 a = nodes_[static_cast<size_t>(at)].parent, steps = 0; steps <= CountNodes(); ++steps) {
        const int32 ancestor = Find(a);
        if (ancestor < 0) break;
        int32 shared = -1;
        for (const VelumoTreeNode& n : nodes_)
            if (n.parent == a) shared = shared < 0 || shared == n.checkState ? n.checkState : 1;
        if (shared >= 0) nodes_[static_cast<size_t>(ancestor)].checkState = shared;
        a = nodes_[static_cast<size_t>(ancestor)].parent;
    }
    SetSubtree(key, state);
}
