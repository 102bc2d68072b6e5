// PNG pictures from a plug-in's resources and from files, and what drawing them records.
#include <fstream>

#include "GraphicsFixture.h"
#include "PNGArt.h"

using namespace graphics_probe;

namespace {

// Each row drives SetRsrc with a plug-in ID, a picture ID and the rollover flag. Every invalid row
// expects width and height 0, so a failed load must not leave the dimensions of some other picture
// behind.
TEST_F(GraphicsHostTest, PicturesComeFromThePluginResourcesByIDAndVariant) {
    struct Case {
        uint32_t plugin;
        uint32_t id;
        bool16 rollover;
        bool valid;
        int32 width;
        int32 height;
        uint32_t pixel;  // the first pixel, premultiplied ARGB
    } cases[] = {
        {kPluginID, kIconBoth, kFalse, true, 15, 17, 0xFFFF0000},
        {kPluginID, kIconBoth, kTrue, true, 15, 17, 0xFF0000FF},
        {kPluginID, kIconNormalOnly, kFalse, true, 4, 3, 0xFF00FF00},
        {kPluginID, kIconNormalOnly, kTrue, false, 0, 0, 0},  // no rollover: no fallback
        {kPluginID, 9999, kFalse, false, 0, 0, 0},            // no such picture
        {0x7C0000, kIconBoth, kFalse, false, 0, 0, 0},        // no such plug-in
    };
    // A new PNGArt for each row, so a row's result never depends on what the row before it loaded.
    for (const Case& c : cases) {
        PNGArt art;
        EXPECT_EQ(art.SetRsrc(PluginID(c.plugin), RsrcID(c.id), c.rollover) != 0, c.valid) << c.id;
        EXPECT_EQ(art.IsValid() != 0, c.valid);
        EXPECT_EQ(art.GetWidth(), c.width);
        EXPECT_EQ(art.GetHeight(), c.height);
        if (c.valid) {
            // Reads the first four bytes of the decoded buffer as one native uint32_t. This runs
            // only for valid rows, because an invalid art is never dereferenced.
            EXPECT_EQ(*reinterpret_cast<const uint32_t*>(art.GetImage().Pixels()), c.pixel);
        }
    }
}

// The art first holds a good picture. A later SetRsrc that fails must then empty it: IsValid turns
// false, and Draw records nothing, rather than drawing the earlier picture.
TEST_F(GraphicsHostTest, AFailedLoadEmptiesThePicture) {
    PNGArt art;
    ASSERT_TRUE(art.SetRsrc(PluginID(kPluginID), RsrcID(kIconBoth)));
    EXPECT_FALSE(art.SetRsrc(PluginID(kPluginID), RsrcID(4242)));
    EXPECT_FALSE(art.IsValid());
    Surface s = MakeSurface(PMRect(0, 0, 10, 10));
    art.Draw(s.port, PMMatrix());
    EXPECT_TRUE(pagehost::graphics::RecordedOps(s.port)->empty());
}

TEST_F(GraphicsHostTest, PicturesFromFilesAndDamagedFiles) {
    const std::string good =
        PAGEHOST_SOURCE_DIR "/host/tests/fixtures/graphics-probe/resources/icons/green.png";
    PNGArt art;
    ASSERT_TRUE(art.SetFile(IDFile(good)));
    EXPECT_EQ(art.GetWidth(), 4);
    EXPECT_EQ(art.GetHeight(), 3);

    Surface s = MakeSurface(PMRect(0, 0, 10, 10));
    // The matrix only moves by (3, 4). The one recorded op shows that offset, the 4x3 size, the
    // file's leaf name and the dimmed mark.
    art.DrawDisabled(s.port, PMMatrix(1, 0, 0, 1, 3, 4));
    EXPECT_EQ(Lines(s.port), std::vector<std::string>{"image 4x3 green.png at 3 4 dimmed"});

    // A cut-short copy, a file that is not a PNG, and no file at all: each leaves the art empty.
    std::ifstream in(good, std::ios::binary);
    // Reads the whole good file through istreambuf iterators, so the damaged copies below are
    // built from its real bytes.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = (dir_ / "cut.png").string();
    // Keeps the start of the real file but drops its last 20 bytes.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() - 20);
    const std::string text = (dir_ / "text.png").string();
    std::ofstream(text) << "not a picture";
    // The same art is reused. It still holds green.png when the first bad path comes in, so each
    // failing SetFile must also reset its width to 0.
    for (const std::string& path : {cut, text, (dir_ / "missing.png").string()}) {
        EXPECT_FALSE(art.SetFile(IDFile(path))) << path;
        EXPECT_FALSE(art.IsValid());
        EXPECT_EQ(art.GetWidth(), 0);
    }
    std::string why;
    // Decoding only the first 30 bytes fails too. The reason comes back through the out-parameter.
    EXPECT_FALSE(PNGImage::Decode(reinterpret_cast<const uint8_t*>(bytes.data()), 30, &why).IsValid());
    EXPECT_EQ(why, "the PNG picture is damaged or cut short");
}

TEST_F(GraphicsHostTest, PicturesLargerThanTheCapsAreRefusedBeforeDecoding) {
    const std::string good =
        PAGEHOST_SOURCE_DIR "/host/tests/fixtures/graphics-probe/resources/icons/green.png";
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header's width and height (big-endian at 16 and 20) say the size; the rest of the
    // file never gets decoded.
    const auto withSize = [&](uint32_t width, uint32_t height) {
        // Copies the good file and overwrites only the eight header bytes, so the rest stays a
        // real PNG.
        std::string png = bytes;
        for (int i = 0; i < 4; ++i) {
            // For i = 0..3, byte i takes bits 31-24, 23-16, 15-8 and then 7-0, which is
            // big-endian. For example, a width of 8193 = 0x2001 writes 00 00 20 01.
            png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
            png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
        }
        return png;
    };
    // Each size must be refused: 16000 square, 8193 on either side alone, 8192 by 2049, and the
    // all-ones maximum.
    const struct {
        uint32_t width, height;
    } tooLarge[] = {{16000, 16000}, {8193, 1}, {1, 8193}, {8192, 2049}, {0xFFFFFFFF, 0xFFFFFFFF}};
    for (const auto& size : tooLarge) {
        const std::string png = withSize(size.width, size.height);
        std::string why;
        EXPECT_FALSE(
            PNGImage::Decode(reinterpret_cast<const uint8_t*>(png.data()), png.size(), &why).IsValid());
        // The check is on the wording of the reason. A decode that failed some other way after the
        // header was patched would not pass.
        EXPECT_NE(why.find("larger than"), std::string::npos)
            << size.width << "x" << size.height << ": " << why;
    }
}

}  // namespace
