/*
 * Builds the input actions from a fixed JSON text and offers its two maps as typed views. The
 * constructor finds maps and actions by name, and SetCallbacks then connects a receiver to them.
 * Each view remembers the connections it made, so that changing the receiver removes those and
 * leaves listeners connected directly to an action, as KeysEvents does with Esc, in place.
 */
#include "core/input/infrastructure_input_actions.h"

namespace tw {
namespace {

// The map and action names must match the strings looked up in the constructors below, and the
// action field of each binding must match an action of its own map. Position and Touched are each
// bound to both mouse and touchscreen, and Esc to both the Escape key and the system's back
// control. The behavior=2 on Touched is what makes it perform on the release as well as on the
// press.
constexpr std::string_view action_map = R"json({
  "name": "InfrastructureInputActions",
  "maps": [
    {
      "name": "Touch",
      "id": "86abff46-7844-44c0-97e4-da2081962ead",
      "actions": [
        {"name": "Position", "type": "PassThrough", "id": "393b9ba6-9737-4833-ac46-1734805caace",
         "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
        {"name": "Touched", "type": "Button", "id": "34b616e0-db73-40b3-95ac-003e866342fa",
         "expectedControlType": "Button", "processors": "", "interactions": "Press(behavior=2)", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "", "id": "89849686-a152-4f9d-8507-915053a473bf", "path": "<Mouse>/position", "interactions": "",
         "processors": "", "groups": "", "action": "Position", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "eed32307-4556-4887-a23b-7201957a3e58", "path": "<Touchscreen>/position", "interactions": "",
         "processors": "", "groups": "", "action": "Position", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "8c1af8e9-a705-4c88-8333-39b3f08551da", "path": "<Touchscreen>/Press", "interactions": "",
         "processors": "", "groups": "", "action": "Touched", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "0a9f7247-ee01-48c7-b929-aacb15456a3c", "path": "<Mouse>/leftButton", "interactions": "",
         "processors": "", "groups": "", "action": "Touched", "isComposite": false, "isPartOfComposite": false}
      ]
    },
    {
      "name": "Global",
      "id": "7f2dea40-d6a8-41be-9ea5-c48425300313",
      "actions": [
        {"name": "Esc", "type": "PassThrough", "id": "6c05b537-405e-4a7a-8bb0-5fbf728cbe22",
         "expectedControlType": "Key", "processors": "", "interactions": "Press", "initialStateCheck": false}
      ],
      "bindings": [
        {"name": "", "id": "52264c2f-a86b-4372-830b-a0884643dcc0", "path": "<Keyboard>/escape", "interactions": "",
         "processors": "", "groups": "", "action": "Esc", "isComposite": false, "isPartOfComposite": false},
        {"name": "", "id": "c0a3d0f3-cd46-4127-ad00-aee813a2d036", "path": "*/{Back}", "interactions": "",
         "processors": "", "groups": "", "action": "Esc", "isComposite": false, "isPartOfComposite": false}
      ]
    }
  ],
  "controlSchemes": []
})json";

} // namespace

// The views refer to maps of _asset, so _asset has to be built first. The order of the members in
// the class ensures this, not the order written here.
InfrastructureInputActions::InfrastructureInputActions(Input& input)
    : _asset(input, action_map), _touch(_asset.map("Touch")), _global(_asset.map("Global")) {}

// Disconnects by the stored listener ids and not by receiver, so only connections made through
// attach are cut. Clearing the list means that a second call finds nothing left to disconnect.
void InfrastructureInputActions::MapView::detach_receiver() {
    for (const auto& [signal, listener] : _attachments) {
        signal->disconnect(listener);
    }
    _attachments.clear();
}

// Connects one handler to all three signals of an action, so the receiver has to tell the phases
// apart by the context. Each call stores three attachments: a touch receiver ends up with six, a
// global one with three.
template <class Receiver>
void InfrastructureInputActions::MapView::attach(InputAction& action, Receiver& receiver,
                                                 void (Receiver::*handler)(const ActionContext&)) {
    for (auto* signal : {&action._on_started, &action._on_performed, &action._on_canceled}) {
        // The bound handler holds a bare pointer to the receiver. The receiver is also passed to
        // connect as the listener's owner, so that it is not called after its end.
        _attachments.emplace_back(signal, signal->connect(receiver, std::bind_front(handler, &receiver)));
    }
}

InfrastructureInputActions::TouchActions::TouchActions(InputActionMap& map)
    : MapView(map), Position(map.action("Position")), Touched(map.action("Touched")) {}

void InfrastructureInputActions::TouchActions::SetCallbacks(ITouchActions* receiver) {
    // Comes first even when the same receiver is set again, as otherwise each event would reach it
    // twice.
    detach_receiver();
    if (receiver != nullptr) {
        attach(Position, *receiver, &ITouchActions::OnPosition);
        attach(Touched, *receiver, &ITouchActions::OnTouched);
    }
}

InfrastructureInputActions::GlobalActions::GlobalActions(InputActionMap& map) : MapView(map), Esc(map.action("Esc")) {}

void InfrastructureInputActions::GlobalActions::SetCallbacks(IGlobalActions* receiver) {
    detach_receiver();
    if (receiver != nullptr) {
        attach(Esc, *receiver, &IGlobalActions::OnEsc);
    }
}

} // namespace tw
