/*
 * Gathers plain pointers to a scene's controllers in one struct, so that code handed the struct
 * can reach any of them. The classes are only declared here, which keeps this header free of
 * includes and lets controllers refer to each other in a circle. The struct owns nothing:
 * destroying it leaves the controllers alone, and copying it copies just the addresses.
 */
#pragma once

namespace tw {

// These declarations are enough to store and pass the pointers. A source file that calls a method
// through one, or converts it to a base class, has to include the header that defines the class.
class AdvertisementsLogic;
class AnalyticsManager;
class AnimationHub;
class AudioEffects;
class BoardObjectsControl;
class Boosters;
class Camera;
class CameraControl;
class ContactUs;
class DebugInProduction;
class Features;
class GameBackgroundController;
class GameBackgroundUserInput;
class GameplayControlInterface;
class GameplayManager;
class KeysEvents;
class LevelsManager;
class MapController;
class MapUI;
class MusicController;
class NotificationsManager;
class PersistentDataController;
class PromotionalBoardController;
class RatingManager;
class ScoreCounter;
class ScreenInfo;
class Shuffler;
class TextEffects;
class TilesAppearance;
class TossDrawer;
class TouchController;
class UIControlLevels;
class UIControlMain;
class UIController;
class UIControllerBeforeAds;
class UIControllerConfigurations;
class UIControllerGame;
class UIControllerHelp;
class UICustomizationManager;
class UserLevelsProgress;
class UserPrizes;
class VFX;

/// The registry through which controllers reach each other. The scene builder fills it before any hook runs, and
/// it never changes afterwards. Every controller lives as long as the scene; one that a game has no use for is null.
struct Components {
    // The pointers start as null, so one that the builder leaves out can be tested for before use.
    GameplayManager* _gameplay_manager = nullptr;
    Camera* _main_camera = nullptr;
    MusicController* _music_controller = nullptr;
    AudioEffects* _audio_effects = nullptr;
    UIController* _ui_controller = nullptr;
    PersistentDataController* _persistent_data_controller = nullptr;
    LevelsManager* _levels_manager = nullptr;
    AnimationHub* _animation_hub = nullptr;
    Shuffler* _shuffler = nullptr;
    ContactUs* _contact_us = nullptr;
    NotificationsManager* _notifications_manager = nullptr;
    AdvertisementsLogic* _advertisements_logic = nullptr;
    UIControlMain* _ui_control_main = nullptr;
    UIControlLevels* _ui_control_levels = nullptr;
    UIControllerConfigurations* _ui_controller_configurations = nullptr;
    UIControllerGame* _ui_controller_game = nullptr;
    UIControllerBeforeAds* _ui_controller_before_ads = nullptr;
    AnalyticsManager* _analytics_manager = nullptr;
    TilesAppearance* _tiles_appearance = nullptr;
    BoardObjectsControl* _board_objects_control = nullptr;
    UIControllerHelp* _ui_controller_help = nullptr;
    ScreenInfo* _screen_info = nullptr;
    // The one pointer to const: through it the switches can be queried but not replaced.
    const Features* _features = nullptr;
    KeysEvents* _keys_events = nullptr;
    GameBackgroundUserInput* _game_background_user_input = nullptr;
    GameBackgroundController* _game_background_controller = nullptr;
    TextEffects* _text_effects = nullptr;
    PromotionalBoardController* _promotional_board = nullptr;
    TossDrawer* _toss_drawer = nullptr;
    MapController* _map_controller = nullptr;
    MapUI* _map_ui = nullptr;
    ScoreCounter* _score_counter = nullptr;
    CameraControl* _camera_control = nullptr;
    TouchController* _touch_controller = nullptr;
    DebugInProduction* _debug_in_production = nullptr;
    UICustomizationManager* _ui_customization_manager = nullptr;
    RatingManager* _rating_manager = nullptr;
    UserLevelsProgress* _user_levels_progress = nullptr;
    UserPrizes* _user_prizes = nullptr;
    Boosters* _booster = nullptr;
    // Typed as the abstract interface, so callers work with whichever implementation a game
    // supplies and need not know its class.
    GameplayControlInterface* _flavor_gameplay_control = nullptr;
    VFX* _vfx = nullptr;
};

} // namespace tw
