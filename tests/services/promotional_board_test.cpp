/*
 * Counts how often a promotional board comes up in a given language. For each run shows_in builds
 * a new holder and controller, asks for the board, and reports whether the holder is active. The
 * fixture itself plays the application, so that the language can be changed between runs.
 */
#include "core/components.h"
#include "engine/content.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "platform/application.h"
#include "services/promotion/bundled_catalog.h"
#include "services/promotion/promotional_board_controller.h"
#include "support/scene_test.h"

namespace tw {
namespace {

class PromotionalBoard : public SceneTest, private Application {
protected:
    bool shows_in(std::string language) {
        _info._language = std::move(language);
        Node& holder = create_rect(_scene.root(), "board").node();
        // One node serves as panel and core and carries the text and the image, as only the
        // holder's state is looked at.
        Node& core = create_rect(holder, "core").node();
        const PromotionalBoardDefinition definition{._promotional_board_holder = &holder,
                                                    ._promotional_board_panel = &core,
                                                    ._promotional_board_core = &core,
                                                    ._promotional_message = &core.add<Text>(),
                                                    ._promotional_image = &core.add<Image>(),
                                                    ._store_identifier = "another",
                                                    ._is_catalog_bundled = true};
        auto& board = _scene.root().add<PromotionalBoardController>(
            _components, static_cast<Application&>(*this),
            std::make_unique<BundledCatalog>(games_folder(), definition._promotions_info_file_in_catalog), definition);
        // The wish to show comes before init here, so it must outlast the setup.
        board.show(true);
        board.init();
        return holder.is_active();
    }

private:
    [[nodiscard]] const ApplicationInfo& info() const override { return _info; }
    void quit() override {}
    void open_link(const std::string& /*link*/) override {}

    ApplicationInfo _info;
    Components _components;
};

TEST_F(PromotionalBoard, InChineseItLoadsInAboutOneRunOfTwenty) {
    step();
    EXPECT_TRUE(shows_in("en"));
    int shown = 0;
    for (int run = 0; run < 400; ++run) {
        shown += shows_in("zh") ? 1 : 0;
    }
    // One run in twenty gives 20 of 400. The margin accepts 8 to 32, a little under three standard
    // deviations (about 4.4 each) to either side.
    EXPECT_NEAR(shown, 20, 12);
}

} // namespace
} // namespace tw
