/*
 * Loads a record that refers to picture files and checks that every picture is decoded by the time
 * the load ends, or that a broken one fails the load by name. Each test runs twice, at once and in
 * the background; LoadAlbum hides the difference by giving an error text, empty on success, and
 * setting the album. Decoded pixels arrive in the upload queue that the fixture hands to the
 * assets, and the test takes them out there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/TempFolder.h"
#include "engine/render/UploadQueue.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// A record that names several pictures, as a scene or a level does.
struct Album {
    std::vector<TextureRef> pictures;

    void Describe(Fields& fields) { fields("pictures", pictures); }
};

class PictureLoadTest : public testing::TestWithParam<bool> {
protected:
    PictureLoadTest() { assets.backlog = uploads; }

    [[nodiscard]] bool inBackground() const { return GetParam(); }

    /// Writes a picture of one colour, its size told by its number, and returns its name.
    std::string WritePicture(int number, Pixel fill) const {
        std::string name = fmt::format("picture{}.png", number);
        // Number 0 gives 10 by 20 pixels and number 8 gives 66 by 44, so no two pictures of a test
        // can be mistaken for each other.
        folder.Write(name, Image(10 + number * 7, 20 + number * 3, fill).ToPng());
        return name;
    }

    void WriteAlbum(const std::vector<std::string>& names) const {
        folder.Write("album.json", nlohmann::json{{"pictures", names}}.dump());
    }

    /// Loads the album now or in the background; gives the error, or none.
    std::string LoadAlbum() {
        if (!inBackground()) {
            try {
                AssetRef<Album> loaded;
                // The album is set only after Gather has returned, so an error thrown on the way
                // leaves it null.
                assets.Gather([&] { loaded = assets.Load<Album>("album.json"); });
                album = loaded;
            } catch (const ContentError& error) {
                return error.what();
            }
            return {};
        }
        const auto state = assets.Enqueue([this] { return assets.Load<Album>("album.json"); });
        while (!state->done) {
            assets.Poll();
        }
        // The result comes without its type, and this cast checks nothing: it must name the type
        // that the callback above loads. A null result stays null.
        album = std::static_pointer_cast<const Album>(state->result);
        return state->error;
    }

    TempFolder folder;
    Assets assets{{folder.path(), folder.path()}, true};
    std::shared_ptr<UploadQueue> uploads = std::make_shared<UploadQueue>();
    AssetRef<Album> album;
};

TEST_P(PictureLoadTest, TheLoadEndsWithEveryPictureDecoded) {
    std::vector<std::string> names;
    std::vector<Pixel> fills;
    for (int number = 0; number < 9; ++number) {
        fills.push_back(
            {static_cast<std::uint8_t>(number * 25), 200, 40, static_cast<std::uint8_t>(255 - number * 20)});
        names.push_back(WritePicture(number, fills.back()));
    }
    WriteAlbum(names);

    ASSERT_EQ(LoadAlbum(), "");
    ASSERT_EQ(album->pictures.size(), names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        const Texture& picture = *album->pictures[index];
        const std::optional<Upload> upload = uploads->Take(picture);
        ASSERT_TRUE(upload) << picture.name();
        ASSERT_EQ(upload->pixels.width(), picture.width());
        ASSERT_EQ(upload->pixels.height(), picture.height());
        EXPECT_EQ(upload->opaque, fills[index].a == 255);
        // The files hold plain colours, the queue holds colours already multiplied by alpha: at
        // alpha 95, a green of 200 becomes about 75.
        const Pixel shown = fills[index].Premultiplied();
        EXPECT_TRUE(std::ranges::all_of(upload->pixels.pixels(), [&](Pixel pixel) { return pixel == shown; }))
            << picture.name();
    }
    // Each Take removed its upload, so anything left would be a picture queued twice.
    EXPECT_TRUE(uploads->IsEmpty());
}

TEST_P(PictureLoadTest, ABrokenPictureFailsTheLoadAndNamesItsFile) {
    // In a PNG the signature and the IHDR chunk fill the first 33 bytes and the closing IEND chunk
    // the last 12, so the overwritten stretch spares both.
    std::string broken = Image(64, 64, {9, 8, 7, 255}).ToPng();
    // The header and the size stay readable; the pixels after them do not.
    std::fill(broken.begin() + 40, broken.end() - 12, '\x5a');
    folder.Write("broken.png", broken);
    // The broken file stands between two good ones, so the error has to pick out the right name.
    WriteAlbum({WritePicture(1, {1, 2, 3, 255}), "broken.png", WritePicture(2, {4, 5, 6, 255})});

    EXPECT_THAT(LoadAlbum(), HasSubstr("broken.png"));
    EXPECT_EQ(album, nullptr);
}

INSTANTIATE_TEST_SUITE_P(NowAndInTheBackground, PictureLoadTest, testing::Bool());

}  // namespace
}  // namespace engine
