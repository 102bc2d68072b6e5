// The composer on its own: line breaking at spaces and inside long words, leading, space before
// and after, indents, columns and insets, threading across frames, overset and its line count,
// runs of formats on a line; and incremental recomposition, which must give exactly what a
// composition from scratch gives while laying out only the frames whose lines change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuiltInFonts.h"
#include "Composer.h"

namespace {

namespace compose = pagehost::compose;
namespace font = pagehost::font;

// Lintel Mono advances every character 0.6 of the size: at 10 pt, 6 points a character.
compose::CharFormat Mono(double size = 10.0) {
    compose::CharFormat f;
    f.face = font::FindFace("Lintel Mono", "Regular");
    // The size scales every width and height the tests expect; at the default 10 points a line of
    // 60 points holds exactly ten characters.
    f.size = size;
    return f;
}

// Only the right and bottom edges, columns and gutter are set, so the origin and insets keep their
// defaults; two columns in a 130-point frame with a gutter of 10 get (130 - 10) / 2 = 60 points
// each.
compose::FrameShape Shape(double width, double height, int32 columns = 1, double gutter = 0.0) {
    compose::FrameShape s;
    s.right = width;
    s.bottom = height;
    s.columns = columns;
    s.gutter = gutter;
    return s;
}

// Each byte becomes one UTF-16 unit, which keeps the ASCII text of these tests as it is.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// "start+length@column:x,baseline" for every line of a frame, absolute starts.
std::string Lines(const compose::Composer& c, int32 frame) {
    std::string out;
    const compose::WaxFrame& f = c.Frame(frame);
    for (const compose::WaxLine& l : f.lines) {
        if (!out.empty()) out += " ";
        // A line's start is relative to its frame, so the frame's textStart is added to make it
        // absolute; x and baseline are cut to whole points, so the expected strings never hold
        // fractions.
        out += std::to_string(f.textStart + l.start) + "+" + std::to_string(l.length) + "@" +
               std::to_string(l.column) + ":" + std::to_string(static_cast<int>(l.x)) + "," +
               std::to_string(static_cast<int>(l.baseline));
    }
    return out;
}

TEST(Composer, BreaksWordsAtSpacesAndPlacesBaselinesByLeading) {
    compose::StringSource text(U("aaaa bbbb cccc dddd"), Mono());
    compose::Composer c;
    c.SetFrames({Shape(60, 100)});
    // Recompose answers how many frames it laid out, here the only one.
    EXPECT_EQ(c.Recompose(text), 1);
    // Ten characters fit in 60 points; the space after "bbbb" hangs; ascent 8, leading 12.
    EXPECT_EQ(Lines(c, 0), "0+10@0:0,8 10+10@0:0,20");
    EXPECT_FALSE(c.IsOverset());
    // The two lines cover 20 characters of a 19-character string, so the source's length counts a
    // closing paragraph return, which the second line holds.
    EXPECT_EQ(c.Frame(0).textSpan, text.Length());
}

TEST(Composer, BreaksAWordWiderThanTheLineWhereItOverflows) {
    compose::StringSource text(U("abcdefghijklmnop qr"), Mono());
    compose::Composer c;
    c.SetFrames({Shape(30, 100)});
    c.Recompose(text);
    // A 30-point line holds five characters, so the 16-letter word is cut at 5, 10 and 15, and its
    // last letter shares the fourth line with " qr" and the closing return.
    EXPECT_EQ(Lines(c, 0), "0+5@0:0,8 5+5@0:0,20 10+5@0:0,32 15+5@0:0,44");
    // A column narrower than one character still takes a character a line.
    compose::Composer narrow;
    narrow.SetFrames({Shape(2, 300)});
    narrow.Recompose(text);
    // Each letter takes its own line, except that the space hangs after "p" and the return after
    // "r": 16 + 2 = 18 lines for 20 characters.
    EXPECT_EQ(narrow.Frame(0).lines.size(), 18u);
}

TEST(Composer, OversetAndItsLineCount) {
    compose::StringSource text(U("one\rtwo\rthree\rfour\rfive"), Mono());
    compose::Composer c;
    c.SetFrames({Shape(60, 25)});  // two lines: the second's descent ends at 22
    c.Recompose(text);
    EXPECT_EQ(c.Frame(0).lines.size(), 2u);
    EXPECT_TRUE(c.IsOverset());
    // "one\r" and "two\r" fill the frame's two lines, so the overset text begins at 4 + 4 = 8, the
    // "t" of "three".
    EXPECT_EQ(c.OversetStart(), 8);
    EXPECT_EQ(c.OversetLineCount(text), 3);

    compose::Composer none;
    none.SetFrames({Shape(60, 5)});  // not even one line fits
    none.Recompose(text);
    EXPECT_TRUE(none.Frame(0).lines.empty());
    // With no line in the frame the overset starts at the first character and all five paragraphs
    // count as overset lines.
    EXPECT_EQ(none.OversetStart(), 0);
    EXPECT_EQ(none.OversetLineCount(text), 5);

    // A story no frame shows (not placed yet) is overset, with no column to count lines in.
    compose::Composer frameless;
    frameless.Recompose(text);
    EXPECT_TRUE(frameless.IsOverset());
    EXPECT_EQ(frameless.OversetLineCount(text), 0);
}

TEST(Composer, ThreadsThroughColumnsAndFrames) {
    compose::StringSource text(U("a\rb\rc\rd\re\rf\rg"), Mono());
    compose::Composer c;
    compose::FrameShape first = Shape(130, 25, 2, 10);  // two 60-point columns, two lines each
    compose::FrameShape second = Shape(60, 25);
    second.insetLeft = 5;
    second.insetTop = 3;
    second.insetBottom = 0;
    c.SetFrames({first, second});
    EXPECT_EQ(c.Recompose(text), 2);
    // The second column starts after the 60-point first column and the 10-point gutter, at x 70.
    EXPECT_EQ(Lines(c, 0), "0+2@0:0,8 2+2@0:0,20 4+2@1:70,8 6+2@1:70,20");
    // The left inset of 5 moves each line's x, and the top inset of 3 lowers both baselines from 8
    // and 20 to 11 and 23.
    EXPECT_EQ(Lines(c, 1), "8+2@0:5,11 10+2@0:5,23");  // the second line's descent ends at 25
    EXPECT_EQ(c.Frame(1).textStart, 8);
    EXPECT_EQ(c.OversetLineCount(text), 1);
    // Position 12 is the "g" that did not fit, so it lies in no frame and FrameOf answers -1.
    EXPECT_EQ(c.FrameOf(5), 0);
    EXPECT_EQ(c.FrameOf(9), 1);
    EXPECT_EQ(c.FrameOf(12), -1);
}

TEST(Composer, SpaceBeforeAfterAndIndents) {
    compose::StringSource text(U("aaaa aaaa\rbbbb bbbb bbbb\rcc"), Mono());
    compose::ParagraphFormat first;
    first.spaceAfter = 4;
    first.spaceBefore = 100;  // a column's first line never takes its space before
    text.SetParagraphFormat(0, first);
    compose::ParagraphFormat second;
    second.spaceBefore = 6;
    second.firstLineIndent = 12;
    second.leftIndent = 6;
    second.rightIndent = 6;
    // Position 10 is the first character after "aaaa aaaa\r", so only the second paragraph takes
    // this format; the third keeps the defaults and sits at x 0.
    text.SetParagraphFormat(10, second);
    compose::Composer c;
    c.SetFrames({Shape(72, 200)});
    // The second baseline is 8 + leading 12 + space after 4 + space before 6 = 30, and the
    // unformatted third paragraph sits a plain 12 below the second paragraph's last line, at 54.
    c.Recompose(text);
    // Paragraph 2: first line from 18, 48 wide (8 characters); then from 6, 60 wide.
    EXPECT_EQ(Lines(c, 0), "0+10@0:0,8 10+5@0:18,30 15+10@0:6,42 25+3@0:0,54");
    // Both lines of the wrapped paragraph report where that paragraph begins, not where the line
    // begins.
    EXPECT_EQ(c.Frame(0).lines[1].paragraphStart, 10);
    EXPECT_EQ(c.Frame(0).lines[2].paragraphStart, 10);
}

TEST(Composer, RunsOfFormatsOnALine) {
    compose::StringSource text(U("aa bb cc"), Mono());
    compose::CharFormat big = Mono(20);
    big.red = 1;
    text.SetCharFormat(3, 2, big);
    compose::Composer c;
    c.SetFrames({Shape(200, 100)});
    c.Recompose(text);
    const compose::WaxLine& line = c.Frame(0).lines.at(0);
    ASSERT_EQ(line.runs.size(), 3u);
    EXPECT_EQ(line.runs[1].start, 3);
    EXPECT_EQ(line.runs[1].length, 2);
    // The run starts after "aa " (3 × 6 = 18), and its two 20-point characters take 12 each, 24 in
    // all, which puts the third run at 18 + 24 = 42.
    EXPECT_DOUBLE_EQ(line.runs[1].x, 18);
    EXPECT_DOUBLE_EQ(line.runs[1].width, 24);
    // Ascent follows the size, 8 at 10 points and 16 at 20, and the line takes the largest ascent
    // of its runs.
    EXPECT_DOUBLE_EQ(line.runs[1].ascent, 16);
    EXPECT_DOUBLE_EQ(line.runs[2].x, 42);
    EXPECT_EQ(line.runs[2].length, 4);  // "cc" and the paragraph return
    EXPECT_DOUBLE_EQ(line.ascent, 16);
    EXPECT_DOUBLE_EQ(line.leading, 24);  // automatic: 1.2 times the largest size
    // A column's first baseline sits at the line's ascent, so the larger run lowers it from 8 to
    // 16.
    EXPECT_DOUBLE_EQ(line.baseline, 16);
    EXPECT_EQ(line.runs[1].format, big);
}

// A long threaded story: 40 frames, three 10-character lines each.
struct Story {
    compose::StringSource text;
    std::vector<compose::FrameShape> frames;
    Story() : text(Make(), Mono()), frames(40, Shape(60, 35)) {
        compose::ParagraphFormat spaced;
        spaced.spaceBefore = 3;
        text.SetParagraphFormat(0, spaced);
    }
    // Each of the 200 pieces is seven characters: "w", a digit from 0 to 6, "x ab", and a space,
    // except that every eleventh piece ends its paragraph with a return instead of the space.
    static std::u16string Make() {
        std::u16string s;
        for (int i = 0; i < 200; ++i) {
            s += U(std::string("w") + std::to_string(i % 7) + "x ab");
            s += i % 11 == 10 ? u'\r' : u' ';
        }
        return s;
    }
};

void ExpectSameAsFromScratch(const compose::Composer& c, const compose::StringSource& text,
                             const std::vector<compose::FrameShape>& frames, const std::string& what) {
    compose::Composer fresh;
    fresh.SetFrames(frames);
    fresh.Recompose(text);
    // The fresh composer over the same text and shapes is the reference; the ASSERT stops before
    // the loop reads frames that one of the two composers lacks.
    ASSERT_EQ(c.FrameCount(), fresh.FrameCount());
    for (int32 i = 0; i < c.FrameCount(); ++i) {
        EXPECT_EQ(Lines(c, i), Lines(fresh, i)) << what << ": frame " << i;
        EXPECT_EQ(c.Frame(i).textSpan, fresh.Frame(i).textSpan) << what << ": frame " << i;
    }
    EXPECT_EQ(c.OversetStart(), fresh.OversetStart()) << what;
    EXPECT_EQ(c.OversetLineCount(text), fresh.OversetLineCount(text)) << what;
}

TEST(Composer, IncrementalRecompositionMatchesComposingFromScratch) {
    struct Edit {
        const char* what;
        int32 pos, length;
        std::string text;
        int32 mostFrames;  // how many frames the edit may recompose
    };
    const Edit edits[] = {
        {"a letter inside a word", 500, 0, "z", 5},
        {"a letter at a frame's first character", -1, 0, "q", 5},
        {"a space splitting a word", 700, 0, " ", 5},
        {"a new paragraph", 300, 0, "\r", 40},
        {"a paragraph return deleted", -2, 1, "", 40},
        {"a long word", 120, 0, "abcdefghijklmnopqrstuvwxyzabcdefghij", 40},
        {"text across three frames deleted", 400, 250, "", 40},
        {"the last character before the final return", -3, 1, "", 5},
    };
    for (const Edit& e : edits) {
        Story story;
        compose::Composer c;
        c.SetFrames(story.frames);
        EXPECT_EQ(c.Recompose(story.text), 40);
        // Negative positions are resolved against the composed story: -1 is the first character of
        // frame 20, -2 the first paragraph return at or after 900, and -3 the character just
        // before the closing return.
        int32 pos = e.pos;
        if (pos == -1) pos = c.Frame(20).textStart;
        if (pos == -2) pos = static_cast<int32>(story.text.String().find(u'\r', 900));
        if (pos == -3) pos = story.text.Length() - 2;
        const std::u16string inserted = U(e.text);
        story.text.Replace(pos, e.length, inserted);
        // The source is changed first and the composer is then told the position, the count
        // removed and the count inserted; only damage is recorded here, and layout waits for
        // Recompose.
        c.TextChanged(pos, e.length, static_cast<int32>(inserted.size()));
        EXPECT_GE(c.FirstDamagedFrame(), 0) << e.what;
        const int32 recomposed = c.Recompose(story.text);
        EXPECT_GE(recomposed, 1) << e.what;
        // A local edit must stop recomposing once the lines fall back in step, within 5 frames,
        // while edits that move text on through the story may reach all 40.
        EXPECT_LE(recomposed, e.mostFrames) << e.what;
        ExpectSameAsFromScratch(c, story.text, story.frames, e.what);
        EXPECT_EQ(c.FirstDamagedFrame(), -1) << e.what;
    }
}

TEST(Composer, AnyRunOfEditsEndsAsComposingFromScratchWould) {
    Story story;
    compose::Composer c;
    c.SetFrames(story.frames);
    c.Recompose(story.text);
    uint32_t seed = 12345;
    // A fixed seed makes the 60 edits the same on every run, and the shift drops the generator's
    // low 8 bits before the modulo.
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const char16_t pieces[] = u"ab \rxyz";
    for (int edit = 0; edit < 60; ++edit) {
        const int32 length = story.text.Length();
        // Positions run from 0 to length - 2, and removed is capped at length - 1 - pos, so no
        // edit ever reaches the closing return; at length 1400 and pos 1398 at most one character
        // goes.
        const int32 pos = static_cast<int32>(next(static_cast<uint32_t>(length - 1)));
        const int32 removed = std::min<int32>(static_cast<int32>(next(4)), length - 1 - pos);
        std::u16string inserted;
        for (uint32_t n = next(5); n > 0; --n) inserted += pieces[next(7)];
        story.text.Replace(pos, removed, inserted);
        c.TextChanged(pos, removed, static_cast<int32>(inserted.size()));
        // A skipped recomposition lets the damage from two or more edits pile up before a single
        // Recompose.
        if (next(3) == 0) continue;  // some edits wait for the next one
        c.Recompose(story.text);
        ExpectSameAsFromScratch(c, story.text, story.frames, "edit " + std::to_string(edit));
    }
}

TEST(Composer, AWordShortenedAtAFramesStartMovesBackIntoTheFrameBefore) {
    compose::StringSource text(U("aaaa bbbbbb cc"), Mono());
    compose::Composer c;
    const std::vector<compose::FrameShape> frames(3, Shape(60, 12));  // one line a frame
    c.SetFrames(frames);
    c.Recompose(text);
    EXPECT_EQ(c.Frame(1).textStart, 5);
    text.Replace(6, 1, u"");  // inside the word, not at its start
    c.TextChanged(6, 1, 0);
    // The edit lies in frame 1, but the shorter "bbbbb" plus its hanging space now fits after
    // "aaaa " in the 60-point line, so the damage must start a frame earlier.
    EXPECT_EQ(c.FirstDamagedFrame(), 0);
    c.Recompose(text);
    EXPECT_EQ(Lines(c, 0), "0+11@0:0,8");
    ExpectSameAsFromScratch(c, text, frames, "shortened");
}

TEST(Composer, SeveralChangesBeforeOneRecomposition) {
    Story story;
    compose::Composer c;
    c.SetFrames(story.frames);
    c.Recompose(story.text);
    story.text.Replace(900, 0, u"xx");
    c.TextChanged(900, 0, 2);
    story.text.Replace(100, 3, u"");
    // This edit lies before the first, so the damage already held for 900 must now stand 3
    // characters earlier.
    c.TextChanged(100, 3, 0);
    compose::CharFormat big = Mono(14);
    story.text.SetCharFormat(600, 5, big);
    // A format change is reported as five characters replaced by five, which damages the range
    // without shifting anything after it.
    c.TextChanged(600, 5, 5);
    c.Recompose(story.text);
    ExpectSameAsFromScratch(c, story.text, story.frames, "three changes");
}

TEST(Composer, AFrameChangedOrAddedIsRecomposedFromThere) {
    Story story;
    compose::Composer c;
    c.SetFrames(story.frames);
    c.Recompose(story.text);
    EXPECT_EQ(c.Recompose(story.text), 0);  // nothing damaged
    story.frames[30] = Shape(60, 60);       // a frame grown: later frames start further on
    c.SetFrames(story.frames);
    // Frames before the grown one keep their lines; only frame 30 and those after it must be laid
    // out again.
    EXPECT_EQ(c.FirstDamagedFrame(), 30);
    c.Recompose(story.text);
    ExpectSameAsFromScratch(c, story.text, story.frames, "frame grown");
    story.frames.push_back(Shape(200, 400));
    c.SetFrames(story.frames);
    c.Recompose(story.text);
    ExpectSameAsFromScratch(c, story.text, story.frames, "frame added");
    EXPECT_FALSE(c.IsOverset());
    story.frames.resize(10);
    c.SetFrames(story.frames);
    c.Recompose(story.text);
    ExpectSameAsFromScratch(c, story.text, story.frames, "frames removed");
    // Ten frames of three lines hold far less than the story, so the rest is overset again.
    EXPECT_TRUE(c.IsOverset());
}

// The first damaged frame is kept as frames are damaged, not found by a walk: after each kind of
// damage and each composition it is the first frame a walk would find.
TEST(Composer, TheFirstDamagedFrameFollowsDamageAndComposition) {
    Story story;
    compose::Composer c;
    auto walked = [&c] {
        for (int32 i = 0; i < c.FrameCount(); ++i) {
            if (c.Frame(i).damaged) return i;
        }
        return -1;
    };
    // Builds a new list from the story's first `count` shapes, with frame `grown` replaced by a
    // taller one; -1 leaves every shape as it is.
    auto frames = [&story](int32 count, int32 grown) {
        std::vector<compose::FrameShape> shapes(story.frames.begin(), story.frames.begin() + count);
        if (grown >= 0) shapes[static_cast<size_t>(grown)] = Shape(60, 60);
        return shapes;
    };
    auto change = [&](int32 n, const compose::FrameShape& shape) {
        story.frames[static_cast<size_t>(n)] = shape;
        // The story's list is changed along with the composer, so the final check from scratch
        // works on the same shapes.
        c.SetFrameShape(n, shape);
    };
    c.SetFrames(story.frames);
    c.Recompose(story.text);
    struct Step {
        const char* what;
        std::function<void()> run;
        int32 first;
    };
    const Step steps[] = {
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"frame 25 changed", [&] { change(25, Shape(60, 60)); }, 25},
        {"frame 12 changed too", [&] { change(12, Shape(50, 60)); }, 12},
        {"frame 30 changed after it", [&] { change(30, Shape(50, 60)); }, 12},
        {"frame 3 given its own shape", [&] { c.SetFrameShape(3, story.frames[3]); }, 12},
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"frames appended",
         [&] {
             // Appended frames are damaged from the first new one, index 40.
             c.AppendFrames({Shape(60, 35), Shape(60, 35)});
         },
         40},
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"the two appended taken off", [&] { c.SetFrames(frames(40, -1)); }, 39},
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"frame 7 changed in a new list", [&] { c.SetFrames(frames(40, 7)); }, 7},
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"the list as it was", [&] { c.SetFrames(frames(40, -1)); }, 7},
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"everything", [&] { c.DamageAll(); }, 0},
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"frames removed", [&] { c.SetFrames(frames(30, -1)); }, 29},
        {"composed", [&] { c.Recompose(story.text); }, -1},
        {"no frames", [&] { c.SetFrames({}); }, -1},
        {"frames again", [&] { c.SetFrames(frames(5, -1)); }, 0},
        {"composed", [&] { c.Recompose(story.text); }, -1},
    };
    for (const Step& step : steps) {
        // Cutting the list damages its new last frame (39, then 29), which now ends the story; an
        // empty list leaves nothing damaged, and a list given after it is damaged from frame 0.
        step.run();
        EXPECT_EQ(c.FirstDamagedFrame(), step.first) << step.what;
        EXPECT_EQ(c.FirstDamagedFrame(), walked()) << step.what;
    }
    ExpectSameAsFromScratch(c, story.text, frames(5, -1), "after all");
}

TEST(Composer, SurrogatePairsAreOneCharacter) {
    std::u16string s = u"a";
    s += char16_t(0xD83D);
    s += char16_t(0xDE00);
    s += u"b";
    compose::StringSource text(s, Mono());
    compose::Composer c;
    c.SetFrames({Shape(12, 100)});  // "a" (6) and the pair's missing glyph (5)
    c.Recompose(text);
    ASSERT_EQ(c.Frame(0).lines.size(), 2u);
    // "a" takes 6 points and the pair's missing glyph 5, so the line holds 11 points as three
    // UTF-16 units, and "b" would exceed 12 and starts the second line.
    EXPECT_EQ(c.Frame(0).lines[0].length, 3);
}

}  // namespace
