#include "app/sheet.hpp"

#include "app/image.hpp"
#include "app/photo_map.hpp"
#include "app/test_dir_test.hpp"

#include <gtest/gtest.h>

namespace app::jobs {
namespace {

using test::get_file;
using test::put_file;
using test::TempDir;

// Each pixel carries its own place, x in red and y in green, so a test can work out the value it
// expects. Both wrap past 255: at x = 300 red is 44.
image::Image picture(std::uint32_t w, std::uint32_t h, std::uint8_t alpha = 255) {
  image::Image img{w, h, {}};
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x)
      img.rgba.insert(img.rgba.end(),
                      {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, alpha});
  return img;
}

void put_png(const fs::path& p, std::uint32_t w, std::uint32_t h, std::uint8_t alpha = 255) {
  put_file(p, *image::png(picture(w, h, alpha)));
}

void put_jpeg(const fs::path& p, std::uint32_t w, std::uint32_t h) {
  // The width is widened before multiplying, so the product is worked out in size_t. Equal bytes
  // make a flat grey picture.
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3, 128);
  put_file(p, *image::jpeg(rgb, w, h, 85));
}

// A PNG that is only its signature and a header chunk claiming this size: enough to be measured or
// refused, with no pixels behind it.
std::string png_claiming(std::uint32_t w, std::uint32_t h) {
  // The length is given because the text holds zero bytes, which would end it early: 8 bytes of
  // signature, 4 of chunk length and 4 of chunk name make 16.
  std::string s("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
  // PNG stores sizes as four bytes, highest first: 9248 is 0x2420 and goes in as 00 00 24 20.
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>(v >> shift & 0xFF);
  s += std::string("\x08\x06\0\0\0", 5);
  return s + std::string(4, '\0');  // its check sum, which nothing reads before the size
}

// A small real JPEG whose frame header is made to claim this size: libjpeg decodes the rest of
// the picture from data that ends early as flat grey, as it would a phone photo cut short, so a
// test can stand for a large photo without megabytes of it.
std::string jpeg_claiming(std::uint32_t w, std::uint32_t h, bool progressive = false) {
  std::vector<std::uint8_t> rgb(16 * 16 * 3, 128);
  std::string s = *image::jpeg(rgb, 16, 16, 85);
  // FF C0 opens the frame header of a baseline JPEG. Two bytes of length and one of precision
  // follow the marker, which puts the height at +5 and the width at +7.
  const std::size_t at = s.find("\xFF\xC0");
  if (at == std::string::npos) return s;
  // C2 in place of C0 marks the frame as progressive, which has a lower size cap in the cases
  // below.
  if (progressive) s[at + 1] = '\xC2';
  // Height comes before width, each in two bytes with the high one first: 9000 is 0x2328, so 23
  // then 28. A side can't go above 65535.
  s[at + 5] = static_cast<char>(h >> 8);
  s[at + 6] = static_cast<char>(h & 0xFF);
  s[at + 7] = static_cast<char>(w >> 8);
  s[at + 8] = static_cast<char>(w & 0xFF);
  return s;
}

// The bin it hands out keeps a pointer to this object, so the FakeBin must outlive it. Moving
// files needs `into` to exist; tests that refuse, or have no old sheet, can leave the folder out.
struct FakeBin {
  fs::path into;
  bool refuse = false;
  Bin bin() {
    return Bin{[this](const std::vector<fs::path>& ps) -> std::expected<void, std::string> {
      // The closing full stop is there to be stripped when the sentence is built, while the
      // reason's own brackets stay.
      if (refuse) return std::unexpected(std::string("the system said no (no trash here)."));
      for (const auto& p : ps) fs::rename(p, into / p.filename());
      return {};
    }};
  }
};

TEST(Sheet, NamesAndFinding) {
  EXPECT_EQ(photo_beside("/j/2026-10-02_main-floor.json", "/p/IMG_0042.JPG"),
            fs::path("/j/2026-10-02_main-floor_sheet.jpg"));
  // A photo with no extension falls back to jpg.
  EXPECT_EQ(photo_beside("/j/2026-10-02_main-floor.json", "/p/scan"),
            fs::path("/j/2026-10-02_main-floor_sheet.jpg"));
  TempDir t;
  auto job = t / "s.json";
  put_file(t / "s_sheet.JPG", "x");
  // The extension is matched in lower case, so on a file system that tells case apart s_sheet.JPG
  // is not found.
  EXPECT_FALSE(find_sheet(job));
  put_file(t / "s_sheet.png", "x");
  put_file(t / "s_sheet.jpeg", "x");
  // jpeg is tried before png, whichever was written first.
  EXPECT_EQ(find_sheet(job), t / "s_sheet.jpeg");
}

TEST(Sheet, PickedImagesAreChecked) {
  TempDir t;
  put_file(t / "plan.gif", "GIF89a");
  EXPECT_EQ(sheet_check(t / "plan.gif").error(),
            "plan.gif isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed.");
  // JPEG bytes under a .png name: the extension picks the decoder, so the content doesn't fit and
  // is refused.
  put_jpeg(t / "plan.png", 8, 8);
  EXPECT_EQ(sheet_check(t / "plan.png").error(),
            "plan.png can't be read as a JPG or PNG: it may be damaged. Nothing changed.");
  put_png(t / "good.png", 8, 8);
  EXPECT_TRUE(sheet_check(t / "good.png"));
  // A header that claims a vast picture is refused before anything is decoded.
  std::string huge("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x2E\xE0\0\0\x2E\xE0\x08\x06\0\0\0", 29);
  huge += std::string(4, '\0');
  // Decoded directly, not through sheet_check, to see the bare failure and its too_large flag
  // before any sentence is built round it.
  auto refused = image::decode(huge, image::Format::Png);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), (image::Failure{"too large to use: 12000 by 12000 pixels", true}));
}

TEST(Sheet, PictureSizesAreReadFromTheHeaderAgainstTheCaps) {
  struct Case {
    std::string bytes;
    image::Format format;
    std::string refused;  // empty when the size is taken
  };
  // Sides and pixel counts are capped separately: a PNG of 30001 by 10 has just 300010 pixels and
  // is still refused, while 30000 by 2000, 60 million pixels, passes. JPEG allows more, with a
  // side of 65000 and about 200 million pixels taken, but a progressive one is refused at 108
  // million and passes at 48 million.
  const Case cases[] = {
      {png_claiming(9248, 6936), image::Format::Png, ""},  // a 64-megapixel phone picture
      {png_claiming(30000, 2000), image::Format::Png, ""},
      {png_claiming(10000, 10000), image::Format::Png, "too large to use: 10000 by 10000 pixels"},
      {png_claiming(60000, 60000), image::Format::Png, "too large to use: 60000 by 60000 pixels"},
      {png_claiming(30001, 10), image::Format::Png, "too large to use: 30001 by 10 pixels"},
      {png_claiming(0, 10), image::Format::Png, "it has no pixels"},
      {jpeg_claiming(12000, 9000), image::Format::Jpeg, ""},   // 108 megapixels
      {jpeg_claiming(16320, 12240), image::Format::Jpeg, ""},  // 200 megapixels
      {jpeg_claiming(65000, 1000), image::Format::Jpeg, ""},
      {jpeg_claiming(20000, 20000), image::Format::Jpeg, "too large to use: 20000 by 20000 pixels"},
      {jpeg_claiming(12000, 9000, true), image::Format::Jpeg,
       "too large to use: 12000 by 9000 pixels"},
      {jpeg_claiming(8000, 6000, true), image::Format::Jpeg, ""},
  };
  for (const auto& c : cases) {
    auto size = image::size_of(c.bytes, c.format);
    if (c.refused.empty()) {
      EXPECT_TRUE(size) << size.error().text;
    } else {
      ASSERT_FALSE(size) << c.refused;
      EXPECT_EQ(size.error().text, c.refused);
      // A picture with no pixels is refused as well, but must not be flagged as too large, since
      // sheet_check words the two differently.
      EXPECT_EQ(size.error().too_large, c.refused.starts_with("too large"));
    }
  }
}

TEST(Sheet, BigPhonePhotosPassAndHugePicturesAreRefusedForTheirSize) {
  TempDir t;
  put_file(t / "phone.jpg", jpeg_claiming(12000, 9000));
  // Passes although the picture data ends early, because sheet_check asks for the smallest size
  // and the decoder fills in what is missing.
  EXPECT_TRUE(sheet_check(t / "phone.jpg"));
  put_file(t / "huge.png", png_claiming(60000, 60000));
  EXPECT_EQ(sheet_check(t / "huge.png").error(),
            "huge.png is too large to use: 60000 by 60000 pixels. Nothing changed.");
  put_file(t / "zeros.png", png_claiming(10000, 10000));
  EXPECT_EQ(sheet_check(t / "zeros.png").error(),
            "zeros.png is too large to use: 10000 by 10000 pixels. Nothing changed.");
  // Begins like a JPEG, so it is the decoding that turns it down, not the name.
  put_file(t / "junk.jpg", "\xFF\xD8\xFF\xE0 not a picture");
  EXPECT_EQ(sheet_check(t / "junk.jpg").error(),
            "junk.jpg can't be read as a JPG or PNG: it may be damaged. Nothing changed.");
}

TEST(Sheet, AttachReplacesThroughTheTrash) {
  TempDir t;
  fs::create_directory(t / "bin");
  fs::create_directory(t / "photos");
  auto job = t / "s.json";
  put_file(job, "{}");
  put_jpeg(t / "s_sheet.jpg", 4, 4);
  // The new sheet has another extension than the old one, so the old file would stay beside it if
  // it weren't moved away.
  put_png(t / "photos/new.png", 6, 6);
  FakeBin fake{t / "bin"};
  auto r = attach_sheet(job, t / "photos/new.png", fake.bin());
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->old, std::vector<fs::path>{t / "s_sheet.jpg"});
  EXPECT_EQ(r->placed, t / "s_sheet.png");
  EXPECT_TRUE(fs::exists(t / "bin/s_sheet.jpg"));
  // The sheet is a copy of the picked file byte for byte, not a fresh encoding.
  EXPECT_EQ(get_file(t / "s_sheet.png"), get_file(t / "photos/new.png"));
  EXPECT_EQ(sheet_in_words("new.png", *r),
            "new.png is this job's measure sheet now. The one it had is in the Trash.");
  EXPECT_EQ(sheet_files(job), std::vector<fs::path>{t / "s_sheet.png"});

  // Picks the sheet just attached, which must be recognised before anything is copied or binned.
  auto again = attach_sheet(job, t / "s_sheet.png", fake.bin());
  EXPECT_EQ(again.error(), "That image is this job's measure sheet already. Nothing changed.");

  auto off = remove_sheet(job, fake.bin());
  ASSERT_TRUE(off);
  EXPECT_EQ(
      sheet_off_words(*off),
      "The measure sheet is off this job. It's in the Trash: you can put it back from there.");
  // The first removal emptied the job, so a second one has nothing to move and says so.
  EXPECT_EQ(remove_sheet(job, fake.bin()).error(), "This job has no measure sheet to remove.");
}

TEST(Sheet, RefusedTrashChangesNothing) {
  TempDir t;
  auto job = t / "s.json";
  put_jpeg(t / "s_sheet.jpg", 4, 4);
  put_jpeg(t / "other.jpg", 5, 5);
  // The bin folder doesn't exist, which doesn't matter here: a refusing bin returns before it
  // touches any file.
  FakeBin fake{t / "bin", true};
  auto r = attach_sheet(job, t / "other.jpg", fake.bin());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(),
            "The measure sheet it has couldn't go to the Trash (the system said no (no "
            "trash here)), so it stays. Nothing changed.");
  // The copy was already made when the bin refused, so this checks that it is cleaned up.
  EXPECT_FALSE(fs::exists(t / "s_sheet.jpg.new.saving"));
  EXPECT_EQ(sheet_files(job), std::vector<fs::path>{t / "s_sheet.jpg"});
}

// The sentences are built directly from hand-made values, because FakeBin moves all the files or
// refuses and has no way to report a half-finished move.
TEST(Sheet, StuckWords) {
  const std::vector<fs::path> two{"/j/s_sheet.jpg", "/j/s_sheet.png"};
  EXPECT_EQ(stuck_in_words("a.png", Stuck{"busy.", {two[0]}}, two),
            "a.png wasn't put in: the measure sheet it has went to the Trash only part way (busy). "
            "s_sheet.jpg is in the Trash. s_sheet.png stayed beside the job: it's this job's "
            "measure sheet now.");
  EXPECT_EQ(stuck_in_words("a.png", Stuck{"busy", two}, two),
            "a.png wasn't put in: the Trash took the measure sheet it had, then said no (busy). "
            "s_sheet.jpg and s_sheet.png are in the Trash. This job has no measure sheet now: "
            "choose one again.");
  // Here the second file left and the first stayed, the reverse of the first case, so the words
  // can't depend on position in the list.
  EXPECT_EQ(
      stuck_off_words(Stuck{"busy", {two[1]}}, two),
      "The measure sheet is only partly off this job: s_sheet.jpg couldn't go to the Trash "
      "(busy), so it stays beside the job as its measure sheet. s_sheet.png is in the Trash.");
  EXPECT_EQ(stuck_off_words(Stuck{"busy", two}, two),
            "The measure sheet is off this job, though the Trash said no after taking it (busy). "
            "s_sheet.jpg and s_sheet.png are in the Trash.");
  EXPECT_EQ(stuck_off_words(Stuck{"busy", {}}, two),
            "The measure sheet couldn't go to the Trash (busy), so it stays. Nothing changed.");
}

TEST(Sheet, APlantedLinkAtTheTemporaryIsNeverWrittenThrough) {
  TempDir t;
  auto job = t / "s.json";
  put_png(t / "pick.png", 3, 3);
  // The link points at a file that doesn't exist. Writing through it would create `victim`, and
  // that is what the test looks for afterwards.
  fs::create_symlink(t / "victim", t / "s_sheet.png.new.saving");
  FakeBin fake{t / "bin"};
  ASSERT_TRUE(attach_sheet(job, t / "pick.png", fake.bin()));
  EXPECT_FALSE(fs::exists(t / "victim"));
  // Had the link survived until the rename, it would have become the sheet itself.
  EXPECT_FALSE(fs::is_symlink(t / "s_sheet.png"));
}

TEST(PhotoMap, LoadScalesAndTurns) {
  TempDir t;
  put_png(t / "p.png", 400, 300);
  auto r = photo_map::load_photo((t / "p.png").string(), 0, 200);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->first.width, 200u);
  EXPECT_EQ(r->first.height, 150u);
  // The longer side is brought down to the limit of 200, so 400 by 300 is halved to 200 by 150.
  EXPECT_EQ(r->second, (photo_map::PhotoMap{{400, 300}, {200, 150}, 0}));
  auto turned = photo_map::load_photo((t / "p.png").string(), 1, 200);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->first.width, 150u);
  EXPECT_EQ(turned->first.height, 200u);
  EXPECT_EQ(turned->second.turn, 1);
  put_png(t / "thin.png", 1, 1000);
  // At a limit of 10 the scale is 1/100, which would leave a width of 0.01, so a side is held at 1
  // pixel or more. The turn of 7 is out of range and comes back as 0; it isn't wrapped round to 3.
  auto thin = photo_map::load_photo((t / "thin.png").string(), 7, 10);
  ASSERT_TRUE(thin);
  EXPECT_EQ(thin->second, (photo_map::PhotoMap{{1, 1000}, {1, 10}, 0}));
  // A limit of 0 still gives a picture of one pixel.
  auto tiny = photo_map::load_photo((t / "p.png").string(), 0, 0);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->second.shown, (photo_map::Size{1, 1}));
  put_file(t / "p.gif", "GIF89a");
  EXPECT_EQ(photo_map::load_photo((t / "p.gif").string(), 0, 10).error(),
            "photo type not supported yet");
  // The type passes by its name and the decoding then fails, so the message opens differently from
  // the one for an unsupported type.
  put_jpeg(t / "j.png", 4, 4);
  EXPECT_TRUE(photo_map::load_photo((t / "j.png").string(), 0, 10)
                  .error()
                  .starts_with("photo won't load: "));
}

TEST(PhotoMap, ABigJpegLoadsScaledAndAHugePngIsRefusedForItsSize) {
  TempDir t;
  put_file(t / "phone.jpg", jpeg_claiming(12000, 9000));
  auto shown = photo_map::load_photo((t / "phone.jpg").string(), 1, 2048);
  ASSERT_TRUE(shown) << shown.error();
  // 9000 * 2048 / 12000 is 1536. The map keeps the sizes as they were before turning, with the
  // turn beside them, while the pixels below already stand upright.
  EXPECT_EQ(shown->second, (photo_map::PhotoMap{{12000, 9000}, {2048, 1536}, 1}));
  EXPECT_EQ(shown->first.width, 1536u);
  EXPECT_EQ(shown->first.height, 2048u);
  // At a height of 1766 the width is 1766 * 9000 / 12000 = 1324.5, expected as 1325.
  auto printed = photo_map::print_photo((t / "phone.jpg").string(), 1);
  ASSERT_TRUE(printed) << printed.error();
  // Standing 9000 x 12000, it fills the height of the upright photo box at 200 pixels an inch.
  EXPECT_EQ(printed->size, (report::PixelSize{1325, 1766}));
  EXPECT_TRUE(printed->jpeg);

  // Both ways in refuse the picture for its size, each with its own opening words.
  put_file(t / "huge.png", png_claiming(60000, 60000));
  EXPECT_EQ(photo_map::load_photo((t / "huge.png").string(), 0, 2048).error(),
            "photo is too large to use: 60000 by 60000 pixels");
  EXPECT_EQ(photo_map::print_photo((t / "huge.png").string(), 0).error(),
            "it is too large to use: 60000 by 60000 pixels");
}

TEST(PhotoMap, TurnsMovePixelsClockwise) {
  // Two pixels side by side, 1s on the left and 2s on the right. A quarter turn clockwise puts the
  // left one on top, a half turn swaps them, and three quarters puts the right one on top.
  image::Image img{2, 1, {1, 1, 1, 1, 2, 2, 2, 2}};
  auto q1 = image::turn(img, 1);
  EXPECT_EQ(q1, (image::Image{1, 2, {1, 1, 1, 1, 2, 2, 2, 2}}));
  auto q2 = image::turn(img, 2);
  EXPECT_EQ(q2, (image::Image{2, 1, {2, 2, 2, 2, 1, 1, 1, 1}}));
  auto q3 = image::turn(img, 3);
  EXPECT_EQ(q3, (image::Image{1, 2, {2, 2, 2, 2, 1, 1, 1, 1}}));
}

TEST(PhotoMap, PrintFlattensOntoWhiteAndNeverEnlarges) {
  TempDir t;
  // Fully transparent pixels must come out pure white whatever colour they hold: 4 * 4 pixels of 3
  // bytes make the 48 values of 255 below.
  put_png(t / "clear.png", 4, 4, 0);
  auto clear = photo_map::print_photo((t / "clear.png").string(), 0);
  ASSERT_TRUE(clear) << clear.error();
  EXPECT_EQ(clear->size, (report::PixelSize{4, 4}));
  EXPECT_EQ(*clear->pixels, std::vector<std::uint8_t>(48, 255));
  EXPECT_FALSE(clear->jpeg);
  EXPECT_FALSE(clear->alpha);
  put_png(t / "half.png", 4, 3, 128);
  auto half = photo_map::print_photo((t / "half.png").string(), 0);
  ASSERT_TRUE(half) << half.error();
  const auto& px = *half->pixels;
  // Black at alpha 128 lets through 255 - 128 = 127 of the white behind it.
  EXPECT_EQ((std::vector<std::uint8_t>{px[0], px[1], px[2]}),
            (std::vector<std::uint8_t>{127, 127, 127}));
  const std::size_t at = (2 * 4 + 3) * 3;  // the pixel (3, 2), red 3 and green 2 at half alpha
  // Red is 3 * 128 / 255 + 127, about 128.5, and rounds to 129; green is 2 * 128 / 255 + 127,
  // about 128.0; blue has no colour of its own and stays at 127.
  EXPECT_EQ((std::vector<std::uint8_t>{px[at], px[at + 1], px[at + 2]}),
            (std::vector<std::uint8_t>{129, 128, 127}));
}

TEST(PhotoMap, PrintedJpegIsScaledTurnedAndReencodedFromThosePixels) {
  TempDir t;
  // Left half red, right half blue: turned three quarters clockwise, blue ends up on top.
  const std::uint32_t w = 2400, h = 1000;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(std::size_t{w} * h * 3);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x)
      rgb.insert(rgb.end(), x < w / 2 ? std::initializer_list<std::uint8_t>{220, 20, 20}
                                      : std::initializer_list<std::uint8_t>{20, 20, 220});
  put_file(t / "sheet.jpg", *image::jpeg(rgb, w, h, 90));
  auto p = photo_map::print_photo((t / "sheet.jpg").string(), 3);
  ASSERT_TRUE(p) << p.error();
  // Standing 1000 x 2400, it prints in the upright box at 735 x 1764.
  ASSERT_EQ(p->size, (report::PixelSize{735, 1764}));
  // Three bytes a pixel with no alpha, unlike the four that image::Image holds.
  ASSERT_EQ(p->pixels->size(), std::size_t{735} * 1764 * 3);
  auto pixel = [&](std::uint32_t x, std::uint32_t y) {
    const std::size_t i = (std::size_t{y} * 735 + x) * 3;
    return std::vector<std::uint8_t>{(*p->pixels)[i], (*p->pixels)[i + 1], (*p->pixels)[i + 2]};
  };
  // The colours meet halfway down, at row 882, so rows 100 and 1600 lie well inside each half. The
  // bound of 180 leaves room under the original 220 for what JPEG and scaling lose.
  EXPECT_GT(pixel(300, 100)[2], 180);
  EXPECT_GT(pixel(300, 1600)[0], 180);
  ASSERT_TRUE(p->jpeg);
  // The JPEG handed out is decoded again, to prove it holds the scaled and turned picture and not
  // the bytes of the source file.
  auto back = image::decode(std::string(p->jpeg->begin(), p->jpeg->end()), image::Format::Jpeg);
  ASSERT_TRUE(back) << back.error().text;
  ASSERT_EQ(back->width, 735u);
  ASSERT_EQ(back->height, 1764u);
  std::uint64_t off = 0;
  // The two indexes move at different steps because the decoded picture has an alpha byte after
  // each three colours. The values are widened to int first, so a difference may go below zero
  // before abs.
  for (std::size_t i = 0, j = 0; i < p->pixels->size(); i += 3, j += 4)
    for (int c = 0; c < 3; ++c)
      off +=
          static_cast<std::uint64_t>(std::abs(int{(*p->pixels)[i + c]} - int{back->rgba[j + c]}));
  // The total is divided by the number of colour values, so the average difference for each must
  // be under 3. JPEG is lossy, and asking for equal bytes would fail.
  EXPECT_LT(off / p->pixels->size(), 3u) << "the JPEG bytes must encode the picture's own pixels";
}

TEST(PhotoMap, PrintRefusals) {
  TempDir t;
  put_file(t / "x.gif", "GIF89a");
  EXPECT_EQ(photo_map::print_photo((t / "x.gif").string(), 0).error(), "not a JPG or PNG");
  put_jpeg(t / "j.png", 4, 4);
  auto wrong = photo_map::print_photo((t / "j.png").string(), 0);
  ASSERT_FALSE(wrong);
  EXPECT_TRUE(wrong.error().starts_with("it won't read: ")) << wrong.error();
  // A missing file gets the same opening as one that can't be decoded.
  EXPECT_TRUE(
      photo_map::print_photo((t / "gone.jpg").string(), 0).error().starts_with("it won't read: "));
}

}  // namespace
}  // namespace app::jobs
