// pagehost commands of the graphics area: pictures of dialogs, panels and widgets, a view's
// recorded drawing as text, clicks and keys delivered to a widget's event handler, tips, and a
// look at a picture file (size and pixel colours) so that scripts can check what they rendered.
#include <cmath>
#include <cstdio>
#include <ostream>

#include "DialogAnswers.h"
#include "EventDelivery.h"
#include "GraphicsRecording.h"
#include "HostFolders.h"
#include "HostRuntime.h"
#include "IControlView.h"
#include "IGraphicsPort.h"
#include "IShortcutUtils.h"
#include "ButtonTips.h"
#include "IViewPort.h"
#include "InterfacePtr.h"
#include "PNGArt.h"
#include "LayoutShell.h"
#include "SafeFile.h"
#include "Shell.h"
#include "WidgetRender.h"
#include "WidgetTree.h"

namespace pagehost::shell {
namespace {

// Strips a trailing "in PANEL" and answers the roots to look in: that panel, else the front
// dialog, else every shown panel.
std::vector<IPMUnknown*> RootsOf(const Args& args, size_t& count) {
    count = args.size();
    if (count >= 2 && args[count - 2] == "in") {
        IPMUnknown* panel = ui::FindPanel(args[count - 1]);
        if (!panel) throw CommandError{"no panel named " + args[count - 1]};
        count -= 2;
        return {panel};
    }
    if (IPMUnknown* dialog = ui::FrontDialog()) return {dialog};
    std::vector<IPMUnknown*> roots;
    for (IPMUnknown* panel : ui::Panels()) {
        InterfacePtr<IControlView> view(panel, UseDefaultIID());
        if (view && view->IsVisible()) roots.push_back(panel);
    }
    return roots;
}

IPMUnknown* FindWidget(const std::vector<IPMUnknown*>& roots, const std::string& name) {
    for (IPMUnknown* root : roots) {
        std::string error;
        if (IPMUnknown* widget = ui::FindWidgetByName(root, name, error)) return widget;
        if (!error.empty()) throw CommandError{error};
    }
    throw CommandError{"no widget " + name};
}

// Pictures go under the host root unless the path is absolute, so scripts never write into the
// folder they run from.
std::string PictureFile(Context&, const std::string& name) { return CommandFile(name); }

// A picture written: always PNG, so a file named for another format is refused before anything
// is drawn (a PNG named .jpg would mislead whoever opens it).
std::string NewPictureFile(Context& context, const std::string& name) {
    const std::string path = PictureFile(context, name);
    const size_t dot = path.find_last_of("./");
    const std::string extension = dot == std::string::npos || path[dot] != '.'
                                      ? std::string()
                                      : textsupport::AsciiLower(path.substr(dot));
    if (extension != ".png")
        throw CommandError{name + ": pictures are written as PNG only; name the file with .png"};
    return path;
}

int32 ParseModifiers(const std::string& text) {
    int32 modifiers = kNoModifiers;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('+', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        if (word == "Ctrl" || word == "Cmd") {
            modifiers |= kCommandModifier;
        } else if (word == "Shift") {
            modifiers |= kShiftModifier;
        } else if (word == "Alt" || word == "Option") {
            modifiers |= kOptionModifier;
        } else {
            throw CommandError{"not a modifier key: " + word + " (Ctrl, Shift, Alt)"};
        }
        start = end + 1;
    }
    return modifiers;
}

pagehost::graphics::RenderWidget ToRender(const ui::WidgetInfo& info) {
    pagehost::graphics::RenderWidget w;
    w.boss = info.boss;
    w.id = info.id;
    w.kind = info.kind;
    w.bounds = info.bounds;
    w.text = info.text;
    w.value = info.value;
    w.enabled = info.enabled;
    w.shown = info.shown;
    w.entries = info.entries;
    w.selected = info.selected;
    w.triState = info.triState;
    w.pressed = info.pressed;
    return w;
}

// The optional SCALE at args[at]: 1 when left out.
double ScaleArg(const Args& args, size_t at) {
    const double scale = args.size() > at ? NumberWord(args[at], "scale") : 1.0;
    if (!(scale > 0.0 && scale <= 8.0)) throw CommandError{"the scale must lie above 0 and at most 8"};
    return scale;
}

void Render(Context& context, const Args& args) {
    if (!args.empty() && args[0] == "page") {
        if (args.size() < 3 || args.size() > 4) throw CommandError{"usage: render page N FILE [SCALE]"};
        return RenderPage(context, args[1], NewPictureFile(context, args[2]), ScaleArg(args, 3));
    }
    if (args.size() < 2 || args.size() > 3)
        throw CommandError{"usage: render dialog|PANEL|WIDGET FILE [SCALE]"};
    IPMUnknown* root = nullptr;
    if (args[0] == "dialog") {
        root = ui::FrontDialog();
        if (!root) throw CommandError{"no dialog is open"};
    } else if (!(root = ui::FindPanel(args[0]))) {
        size_t count = 0;
        root = FindWidget(RootsOf({args[0]}, count), args[0]);
    }
    const double scale = ScaleArg(args, 2);
    // The walk counts from the widget it starts at; views draw where their window has them.
    InterfacePtr<IControlView> rootView(root, UseDefaultIID());
    const PMPoint origin = rootView ? rootView->GetBBox().LeftTop() : PMPoint();
    std::vector<pagehost::graphics::RenderWidget> widgets;
    std::vector<bool> shownAt;  // by depth: whether the widget there is drawn
    for (const ui::WidgetInfo& info : ui::CollectWidgetTree(root)) {
        pagehost::graphics::RenderWidget w = ToRender(info);
        w.bounds.MoveRel(origin.X(), origin.Y());
        // What is asked for is drawn even while hidden; below it, hidden widgets are not.
        shownAt.resize(static_cast<size_t>(info.depth) + 1);
        w.shown = info.depth == 0 || (shownAt[static_cast<size_t>(info.depth) - 1] && info.visible);
        shownAt[static_cast<size_t>(info.depth)] = w.shown;
        widgets.push_back(w);
    }
    if (widgets.empty()) throw CommandError{args[0] + " is not a widget"};
    const PMRect area = widgets.front().bounds;
    std::string error;
    const std::string path = NewPictureFile(context, args[1]);
    if (!pagehost::graphics::RenderWidgetsToPNG(widgets, area, scale, path, error)) throw CommandError{error};
    context.out << "rendered " << args[1] << ' '
                << static_cast<int>(std::ceil(area.Width().ToDouble() * scale)) << 'x'
                << static_cast<int>(std::ceil(area.Height().ToDouble() * scale)) << " to "
                << textsupport::Printable(path) << '\n';
}

void Draw(Context& context, const Args& args) {
    size_t count = 0;
    const std::vector<IPMUnknown*> roots = RootsOf(args, count);
    if (count != 1) throw CommandError{"usage: draw WIDGET [in PANEL]"};
    InterfacePtr<IControlView> view(FindWidget(roots, args[0]), UseDefaultIID());
    if (!view) throw CommandError{args[0] + " has no view"};
    InterfacePtr<IViewPort> viewPort(pagehost::graphics::CreateRecordingViewPort(view->GetBBox()));
    InterfacePtr<IGraphicsPort> port(viewPort, UseDefaultIID());
    if (!port) throw CommandError{"no graphics port"};
    view->Draw(viewPort, nullptr);
    context.out << pagehost::graphics::FormatRecording(*pagehost::graphics::RecordedOps(port));
}

// mouse X Y: where the event utilities say the mouse is (a layout view's coordinates).
void Mouse(Context& context, const Args& args) {
    if (args.size() != 2) throw CommandError{"usage: mouse X Y"};
    const double x = NumberWord(args[0], "x");
    const double y = NumberWord(args[1], "y");
    graphics::SetMouseLocation(PMPoint(x, y));
    context.out << "mouse at " << args[0] << " " << args[1] << "\n";
}

// click-at WIDGET X Y [MODIFIERS] [in PANEL]: X and Y within the widget's frame.
void ClickAt(Context& context, const Args& args) {
    size_t count = 0;
    const std::vector<IPMUnknown*> roots = RootsOf(args, count);
    if (count < 3 || count > 5)
        throw CommandError{"usage: click-at WIDGET X Y [MODIFIERS] [double] [in PANEL]"};
    IPMUnknown* widget = FindWidget(roots, args[0]);
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    const PMRect box = view ? view->GetBBox() : PMRect();
    const double x = NumberWord(args[1], "x");
    const double y = NumberWord(args[2], "y");
    const PMPoint at(box.Left() + x, box.Top() + y);
    int32 modifiers = kNoModifiers;
    int32 clicks = 1;
    for (size_t i = 3; i < count; ++i) {
        if (args[i] == "double") {
            clicks = 2;
        } else {
            modifiers = ParseModifiers(args[i]);
        }
    }
    const bool16 handled = pagehost::graphics::DeliverClick(widget, at, modifiers, clicks);
    context.out << (handled ? "handled" : "not handled") << '\n';
}

// key-to WIDGET COMBINATION [in PANEL]: a key stroke such as "Down", "Shift+Tab" or "q".
void KeyTo(Context& context, const Args& args) {
    size_t count = 0;
    const std::vector<IPMUnknown*> roots = RootsOf(args, count);
    if (count != 2) throw CommandError{"usage: key-to WIDGET KEY [in PANEL]"};
    IPMUnknown* widget = FindWidget(roots, args[0]);
    InterfacePtr<IShortcutUtils> utils(
        AdoptAs<IShortcutUtils>(context.host.QueryUtils(PMIID(IShortcutUtils::kDefaultIID))));
    VirtualKey key;
    int32 modifiers = kNoModifiers;
    if (!utils || !utils->ParseShortcutString(PMString(args[1]), &key, &modifiers)) {
        throw CommandError{"not a key: " + args[1]};
    }
    const bool16 handled = pagehost::graphics::DeliverKey(widget, key, modifiers);
    context.out << (handled ? "handled" : "not handled") << '\n';
}

// tip WIDGET [X Y] [in PANEL]
void Tip(Context& context, const Args& args) {
    size_t count = 0;
    const std::vector<IPMUnknown*> roots = RootsOf(args, count);
    if (count != 1 && count != 3) throw CommandError{"usage: tip WIDGET [X Y] [in PANEL]"};
    IPMUnknown* widget = FindWidget(roots, args[0]);
    InterfacePtr<IControlView> view(widget, UseDefaultIID());
    const PMRect box = view ? view->GetBBox() : PMRect();
    PMPoint at(box.Left(), box.Top());
    if (count == 3) {
        const double x = NumberWord(args[1], "x");
        const double y = NumberWord(args[2], "y");
        at = PMPoint(box.Left() + x, box.Top() + y);
    }
    // Button tips are the view's plug-in's, whichever plug-in's picture the widget shows.
    pagehost::ui::WidgetInfo info;
    const PluginID owner = pagehost::ui::DescribeWidget(widget, info) ? info.plugin : kInvalidPlugin;
    const PMString tip = pagehost::graphics::TipFor(context.host.Run(), widget, at, owner,
                                                    view ? view->GetWidgetID() : kInvalidWidgetID);
    context.out << "tip " << textsupport::Quoted(tip.GetUTF8String()) << '\n';
}

// picture FILE [X Y ...]: the picture's size, then the colour of each pixel asked for.
void Picture(Context& context, const Args& args) {
    if (args.empty() || args.size() % 2 != 1) throw CommandError{"usage: picture FILE [X Y ...]"};
    std::vector<uint8_t> bytes;
    std::string why;
    if (file::ReadWholeFile(PictureFile(context, args[0]), file::kMaxPictureBytes, bytes, why) !=
        file::ReadResult::kRead)
        throw CommandError{why};
    PNGImage image = PNGImage::Decode(bytes, &why);
    if (!image.IsValid()) throw CommandError{args[0] + ": " + why};
    context.out << args[0] << ' ' << image.Width() << 'x' << image.Height() << '\n';
    for (size_t i = 1; i < args.size(); i += 2) {
        const int x = WholeWord(args[i], "x", 0, 0x7FFFFFFF);
        const int y = WholeWord(args[i + 1], "y", 0, 0x7FFFFFFF);
        if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) {
            throw CommandError{"pixel " + args[i] + " " + args[i + 1] + " lies outside the picture"};
        }
        const uint32_t argb = reinterpret_cast<const uint32_t*>(image.Pixels() + y * image.Stride())[x];
        char line[48];
        std::snprintf(line, sizeof line, "pixel %d %d #%06X\n", x, y, static_cast<unsigned>(argb & 0xFFFFFF));
        context.out << line;
    }
}

}  // namespace

void RegisterGraphicsCommands(CommandTable& table) {
    table.Add({"render", "render dialog|PANEL|WIDGET FILE [SCALE] | render page N FILE [SCALE]",
               "draws a dialog, panel or widget, or the front document's spread holding page N, into a PNG "
               "picture (FILE under the root)",
               Render});
    table.Add({"draw", "draw WIDGET [in PANEL]", "prints what a widget's view draws, one call a line", Draw});
    table.Add({"mouse", "mouse X Y", "puts the mouse at a point of the view under it", Mouse});
    table.Add({"click-at", "click-at WIDGET X Y [MODIFIERS] [double] [in PANEL]",
               "clicks a widget's event handler at a point of its frame", ClickAt});
    table.Add(
        {"key-to", "key-to WIDGET KEY [in PANEL]", "sends a key stroke to a widget's event handler", KeyTo});
    table.Add({"tip", "tip WIDGET [X Y] [in PANEL]", "prints the tip shown over a widget", Tip});
    table.Add({"picture", "picture FILE [X Y ...]", "prints a picture's size and pixel colours", Picture});
}

}  // namespace pagehost::shell
