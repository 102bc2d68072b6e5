#!/usr/bin/env bash
# idml-documents.sh PAGEHOST PLUGINS_DIR SAMPLES_DIR: real documents as they are. Small packages
# made from plain.idml of SAMPLES_DIR, one per case (text inside a cross-reference, text defaults
# apart from the root style, tinted fills, a turned pentagon and a curve, an item far out on the
# pasteboard), and the sample with page guides, opened with pagehost; compares what it printed
# (standard output and error) and its exit status with idml-documents.out.
# UPDATE_EXPECTED=1 rewrites the expected output.
set -uo pipefail
pagehost=$1 plugins=$2 samples=$3
expected="$(cd "$(dirname "$0")" && pwd)/idml-documents.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root" && cd "$root" || exit 1
cp "$samples"/plain.idml "$samples"/4-pages-layers-with-guides.idml . || { echo "no sample packages in $samples"; exit 1; }

python3 - "$root" <<'PY' || { echo "the case packages could not be made"; exit 1; }
import re, sys, zipfile
work = sys.argv[1]
with zipfile.ZipFile(work + "/plain.idml") as z:
    parts = {i.filename: z.read(i.filename).decode("utf-8") for i in z.infolist()}
    order = [i.filename for i in z.infolist()]

def make(name, **changes):
    with zipfile.ZipFile(work + "/" + name, "w", zipfile.ZIP_DEFLATED) as out:
        for part in order:
            out.writestr(part, changes.get(part, parts[part]).encode("utf-8"))

story = parts["Stories/Story_ue1.xml"]
spread = parts["Spreads/Spread_ud3.xml"]
prefs = parts["Resources/Preferences.xml"]

def content(xml):
    return story.replace("<Content>Text</Content>", xml)

# A reference whose text is a text variable's result.
make("xref.idml", **{"Stories/Story_ue1.xml": content(
    '<Content>siehe dazu Seite </Content>'
    '<CrossReferenceSource Self="x1" AppliedFormat="n" Name="Seite 7" Hidden="false">'
    '<TextVariableInstance Self="v1" Name="Page" ResultText="7" AssociatedTextVariable="n"/>'
    '</CrossReferenceSource><Content>.</Content>')})

# Text defaults unlike the root style: 9.3 pt, an 8.5 pt first-line indent, Bold.
text_default = re.search(r"<TextDefault [^>]*>", prefs).group(0)
changed = (text_default.replace(' PointSize="12"', ' PointSize="9.3"')
           .replace(' FirstLineIndent="0"', ' FirstLineIndent="8.5"')
           .replace(' FontStyle="Regular"', ' FontStyle="Bold"'))
make("defaults.idml", **{"Resources/Preferences.xml": prefs.replace(text_default, changed)})

# Items of the spread, after the text frame.
def items(xml):
    return spread.replace("\t</Spread>", xml + "\t</Spread>")

def shape(element, self, transform, points, attributes, closed=True):
    path = "".join('<PathPointType Anchor="%s" LeftDirection="%s" RightDirection="%s"/>' % p for p in points)
    return ('<%s Self="%s" Name="%s" ItemLayer="uba" ItemTransform="%s" %s><Properties><PathGeometry>'
            '<GeometryPathType PathOpen="%s"><PathPointArray>%s</PathPointArray></GeometryPathType>'
            '</PathGeometry></Properties></%s>\n'
            % (element, self, self, transform, attributes, "false" if closed else "true", path, element))

def corners(*xy):
    return [(p, p, p) for p in xy]

# Fills at 15 % and 23 %, and a stroke at 50 %, on the page (its top-left corner is 0, -420.94).
# and boxes of an object style at 10 %.
styles = parts["Resources/Styles.xml"].replace(
    "\t</RootObjectStyleGroup>",
    '\t\t<ObjectStyle Self="ObjectStyle/Boxes" Name="Boxes" FillColor="Color/C=15 M=100 Y=100 K=0" '
    'FillTint="10" StrokeColor="Swatch/None" StrokeWeight="0"><Properties><BasedOn type="object">'
    'ObjectStyle/$ID/[None]</BasedOn></Properties></ObjectStyle>\n\t</RootObjectStyleGroup>')
make("tints.idml", **{"Resources/Styles.xml": styles, "Spreads/Spread_ud3.xml": items(
    shape("Rectangle", "cyan15", "1 0 0 1 0 0", corners("50 -350", "50 -250", "150 -250", "150 -350"),
          'FillColor="Color/Cyan" FillTint="15" StrokeColor="Swatch/None" StrokeWeight="0"') +
    shape("Rectangle", "red23", "1 0 0 1 0 0", corners("200 -350", "200 -250", "300 -250", "300 -350"),
          'FillColor="Color/C=15 M=100 Y=100 K=0" FillTint="23" StrokeColor="Swatch/None" StrokeWeight="0"') +
    shape("Rectangle", "full", "1 0 0 1 0 0", corners("350 -350", "350 -250", "450 -250", "450 -350"),
          'FillColor="Color/Cyan" StrokeColor="Color/Black" StrokeTint="50" StrokeWeight="10"') +
    shape("Rectangle", "boxed", "1 0 0 1 0 0", corners("50 -200", "50 -100", "150 -100", "150 -200"),
          'AppliedObjectStyle="ObjectStyle/Boxes"'))})

# A pentagon turned by 30 degrees, and an open curve whose anchors lie on one line.
import math
c, s = math.cos(math.radians(30)), math.sin(math.radians(30))
pentagon = [(100 * math.sin(math.radians(72 * i)), -100 * math.cos(math.radians(72 * i))) for i in range(5)]
make("shapes.idml", **{"Spreads/Spread_ud3.xml": items(
    shape("Polygon", "pentagon", "%.6f %.6f %.6f %.6f 300 100" % (c, s, -s, c),
          corners(*["%.6f %.6f" % p for p in pentagon]), 'FillColor="Color/Cyan" StrokeColor="Swatch/None"') +
    shape("GraphicLine", "curve", "1 0 0 1 0 0",
          [("100 300", "100 300", "150 200"), ("300 300", "250 200", "300 300")],
          'StrokeColor="Color/Black" StrokeWeight="1"', closed=False))})

# A frame far out on the pasteboard, 400 points right of the page.
make("far.idml", **{"Spreads/Spread_ud3.xml": items(
    shape("Rectangle", "far", "1 0 0 1 0 0", corners("700 -50", "700 50", "800 50", "800 -50"),
          'FillColor="Color/Magenta" StrokeColor="Swatch/None" StrokeWeight="0"'))})
PY

actual=""
while IFS= read -r args <&3; do
  actual+="\$ pagehost $args"$'\n'
  out=$(eval "\"\$pagehost\" --plugins \"\$plugins\" --root \"\$root\" </dev/null $args" 2>&1; echo "exit $?")
  actual+="${out//$work/WORK}"$'\n'
done 3<<'CASES'
-c "open xref.idml; story 1; save-as xref.phd; close; open xref.phd; story 1"
-c "open defaults.idml; compose lines; story 1; textframe 1 36 500 300 600 text \"new\"; story 2"
-c "open tints.idml; render page 1 tints.png; picture tints.png 244 157 394 157 544 157 494 157 244 307 300 400"
-c "open shapes.idml; items"
-c "open far.idml; render page 1 far.png; picture far.png 894 456 930 456 930 20"
-c "new document; textframe 1 36 36 300 100 text \"haven’t Lé\"; story 1; select caret 0x2A 0; type \"haven’t Lé\"; story 1"
-c "open 4-pages-layers-with-guides.idml; dump document spreads; save-as guides.phd; close; open guides.phd; render page 1 guides.png; picture guides.png 195 10 195 300 20 517 300 517"
CASES

if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
  printf '%s' "$actual" > "$expected"
  exit 0
fi
if ! diff -u "$expected" <(printf '%s' "$actual"); then
  echo "idml-documents: the output differs from idml-documents.out (UPDATE_EXPECTED=1 rewrites it)"
  exit 1
fi
