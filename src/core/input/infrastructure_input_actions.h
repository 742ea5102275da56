#pragma once

#include "engine/input/input_actions.h"

namespace tw {

/// The game's action map, by type: where the pointer is, when a touch begins and ends, and the back key. Each owner
/// has an instance of its own, which is disabled at first.
class InfrastructureInputActions {
public:
    /// A receiver hears its actions start, perform and be canceled, for as long as it lives.
    class ITouchActions : public Object {
    public:
        virtual void OnPosition(const ActionContext& context) = 0;
        virtual void OnTouched(const ActionContext& context) = 0;
    };

    class IGlobalActions : public Object {
    public:
        virtual void OnEsc(const ActionContext& context) = 0;
    };

    /// What the views of the two maps have in common.
    class MapView {
    public:
        [[nodiscard]] InputActionMap& Get() const { return _map; }
        void Enable() { _map.set_enabled(true); }
        void Disable() { _map.set_enabled(false); }
        [[nodiscard]] bool enabled() const { return _map.is_enabled(); }

    protected:
        explicit MapView(InputActionMap& map) : _map(map) {}

        void detach_receiver();
        template <class Receiver>
        void attach(InputAction& action, Receiver& receiver, void (Receiver::*handler)(const ActionContext&));

    private:
        InputActionMap& _map;
        std::vector<std::pair<Signal<const ActionContext&>*, ListenerId>> _attachments;
    };

    struct TouchActions : MapView {
        explicit TouchActions(InputActionMap& map);

        /// Replaces the receiver; null leaves none.
        void SetCallbacks(ITouchActions* receiver);

        InputAction& Position;
        /// Performs once on the press and once on the release.
        InputAction& Touched;
    };

    struct GlobalActions : MapView {
        explicit GlobalActions(InputActionMap& map);

        /// Replaces the receiver; null leaves none.
        void SetCallbacks(IGlobalActions* receiver);

        /// Performs once for each press of Escape or of the system's back button.
        InputAction& Esc;
    };

    explicit InfrastructureInputActions(Input& input);

    void Enable() { _asset.set_enabled(true); }
    void Disable() { _asset.set_enabled(false); }
    [[nodiscard]] const TouchActions& Touch() const { return _touch; }
    [[nodiscard]] TouchActions& Touch() { return _touch; }
    [[nodiscard]] GlobalActions& Global() { return _global; }
    /// For looking up actions and bindings, and for narrowing down the controls that are heard.
    [[nodiscard]] InputActionAsset& asset() { return _asset; }

private:
    InputActionAsset _asset;
    TouchActions _touch;
    GlobalActions _global;
};

} // namespace tw
