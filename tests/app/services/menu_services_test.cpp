/*
 * Drives the menu's outward links (promotion, contact, rating, sharing and reminders) through a
 * scripted player and checks what the game tried to open. Each opened address, share or
 * notification is appended to the driver state's `_opened` list, so most tests perform their
 * presses and then compare that list in order. The rest is read from the data folder: the event
 * log, the saved pictures and the reminders file. A test must launch before it presses anything,
 * and a blocked folder must be blocked before the launch.
 */
#include "app/game_session.h"
#include "engine/render/bitmap.h"
#include "engine/text/text.h"
#include "platform/game_link.h"
#include "services/share/share.h"
#include "services_test.h"

#include <set>

namespace tw {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

class MenuServices : public ServicesTest {
protected:
    // Two drags are needed to get from the top of the settings to their end; the wait after each
    // lets the scrolling come to rest before controls are looked up.
    void open_end_of_settings() const {
        press("main/settings");
        for (int swipe = 0; swipe < 2; ++swipe) {
            driver().drag({20, 900}, {20, 120});
            driver().wait(2s);
        }
    }
};

TEST_F(MenuServices, TheBoardPromotesTheOtherInstalledGamesInLegibleColours) {
    constexpr int visits = 60;
    // Passing 4.5 against so dark a colour takes a lighter text, and a darker board only raises
    // that ratio, so the lightest shade is the hardest case.
    constexpr Color board_at_its_lightest = Color::from_rgb(0x181528);
    launch("numbers");
    const Node& board = *driver().session().scene().root().find("promotion");
    for (int visit = 0; visit < visits; ++visit) {
        // Going into the settings and back shows the main window anew, so that the next visit can
        // find another game promoted.
        for (const char* control : {"main/promotion", "main/settings", "settings/back"}) {
            driver().press(control);
        }
        for (const Text* text : board.get_all_in_children<Text>()) {
            EXPECT_GE(contrast_ratio(text->color(), board_at_its_lightest), 4.5F) << text->text();
        }
    }
    std::set<std::string> promoted;
    for (const std::string& link : state()._opened) {
        promoted.insert(installed_game_of(link).value());
    }
    // Which game is promoted varies between visits, so sixty of them are only required to reach
    // more than half of the shipped games, and not the running one.
    EXPECT_GT(promoted.size(), shipped_games().size() / 2);
    EXPECT_FALSE(promoted.contains("numbers"));
    EXPECT_EQ(times_logged_as_event("promotional_clicked"), visits);
    // A link whose name leads out to a sibling folder is not taken for an installed game.
    EXPECT_EQ(installed_game_of(link_to_game("../common")), std::nullopt);
}

TEST_F(MenuServices, LinksShowOnlyWhenTheyLeadSomewhere) {
    launch("numbers");
    EXPECT_EQ(state().find_control("main/contact"), nullptr);
    EXPECT_EQ(state().find_control("main/rate"), nullptr);
    open_end_of_settings();
    EXPECT_EQ(state().find_control("settings/contact_text"), nullptr);

    launch_with_links();
    press("main/contact");
    press("main/rate");
    open_end_of_settings();
    press("settings/contact");
    EXPECT_TRUE(state().shows_text("Rate it on Google Play Store"));
    // Of its five lines the second and the last are links.
    const Rect text = state().find_control("settings/contact_text")->_rect;
    // Each line takes a fifth of the height: 0.1 falls on the first, 0.3 on the second and 0.9 on
    // the fifth. The first is no link, so three taps add only two entries, store and then mail.
    for (const float height : {0.1F, 0.3F, 0.9F}) {
        driver().tap(text._min + text._size * Vec2{0.5F, height});
    }
    const auto mail = StartsWith("mailto:help@example.org?subject=App%20");
    const std::string store = "https://example.org/rate";
    EXPECT_THAT(state()._opened, ElementsAre(mail, store, mail, store, mail));
}

TEST_F(MenuServices, SharingTellsWhereItWent) {
    launch("numbers");
    press("main/share");
    press("popup/share_text");
    EXPECT_TRUE(state().shows_text("clipboard"));
    close_popups();

    const std::filesystem::path pictures = _data_folder.path() / "Pictures";
    for (const char* copy : {"Back in Order 1.png", "Back in Order 2.png"}) {
        press("main/share");
        driver().press("popup/share_picture");
        // A second request while the first is still under way adds nothing: each pass leaves one
        // numbered copy and one entry in `_opened`.
        driver().session().scene().root().get_all_in_children<Share>().at(0)->share_picture();
        driver().wait(1s);
        EXPECT_TRUE(state().shows_text(fmt::format("Saved to your Pictures folder as “{}”.", copy)));
        EXPECT_EQ(Bitmap::decode(read_whole_file(pictures / copy))._size, _options._size);
        close_popups();
    }
    EXPECT_TRUE(exists(_data_folder.path() / "cache/shared img.png"));
    EXPECT_THAT(state()._opened, ElementsAre("share:Hello world!", "share:Hello world! [shared img.png]",
                                             "share:Hello world! [shared img.png]"));
}

TEST_F(MenuServices, APictureThatCannotBeWrittenOrKeptIsNotSaidToBeSaved) {
    // A plain file takes the name of a folder that the game needs, so writing into it fails.
    // Without the cache there is no picture to hand on; without the pictures folder only the kept
    // copy is lost and the sharing still happens.
    const struct {
        const char* _in_the_way;
        const char* _sentence;
        const char* _log;
        bool _is_handed_on;
    } cases[] = {
        {"cache", "Not shared", "TakeScreenshotAndShare, exception: ", false},
        {"Pictures", "The picture could not be saved to your Pictures folder.",
         "PicturesFolder, keep, could not keep a copy", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each._in_the_way);
        const std::filesystem::path in_the_way = _data_folder.path() / each._in_the_way;
        replace_file(in_the_way, "in the folder's way");
        launch("numbers");
        press("main/share");
        press("popup/share_picture");
        EXPECT_TRUE(state().shows_text(each._sentence));
        EXPECT_FALSE(state().shows_text("Picture saved"));
        EXPECT_EQ(state()._opened.empty(), !each._is_handed_on);
        EXPECT_TRUE(_log.contains(each._log));
        // `Each` also holds for an empty list, so it is the check above that demands the entry;
        // this one rules out other errors.
        EXPECT_THAT(_log.take_errors(), Each(StartsWith(each._log)));
        // The game has to end before the obstacle is removed, since the next case starts from a
        // launch of its own.
        quit();
        std::filesystem::remove(in_the_way);
    }
}

TEST_F(MenuServices, ADueReminderShowsOnceAlsoInTheBackgroundUntilRemindersAreOff) {
    // Returns the total opened since the launch, not what this span added. The two steps let the
    // game notice the new time.
    const auto let_pass = [this](Duration span) {
        driver().clock().advance(span);
        driver().step(2);
        return state()._opened.size();
    };
    launch("numbers");
    driver().set_paused(true);
    // One hour is too early, and 23 more complete the first day. Thirty days in one jump add a
    // single notification, not thirty, and the next day adds one again.
    EXPECT_EQ(let_pass(1h), 0U);
    EXPECT_EQ(let_pass(23h), 1U);
    EXPECT_THAT(state()._opened, ElementsAre(StartsWith("notification:" + driver().session().game()._title)));
    EXPECT_EQ(let_pass(std::chrono::days{30}), 2U);
    EXPECT_EQ(let_pass(24h), 3U);
    driver().set_paused(false);

    open_end_of_settings();
    press("settings/reminders");
    press("settings/back");
    // Eight days cover each weekday at least once, so an unchanged count means that no day is
    // still due.
    EXPECT_EQ(let_pass(std::chrono::days{8}), 3U);
    EXPECT_THAT(read_whole_file(_data_folder.path() / "reminders.ics"), testing::Not(testing::HasSubstr("VEVENT")));
}

} // namespace
} // namespace tw
