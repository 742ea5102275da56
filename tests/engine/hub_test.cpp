/*
 * Checks that signals survive changes to their listeners during delivery, and that a hub matches
 * the exact event type and forgets destroyed subscribers.
 */
#include "engine/hub.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct Base {};
struct Derived : Base {};

TEST(Signal, ListenersMayComeAndGoDuringDelivery) {
    Signal<> signal;
    std::string heard;
    ListenerId first = 0;
    ListenerId second = 0;
    // The captured string must stay alive after its listener disconnects itself, since it is read
    // afterwards. The second listener is dropped before its turn, and the new one waits for the
    // next emit.
    first = signal.connect([&, name = std::string(100, 'a')] {
        signal.disconnect(first);
        signal.disconnect(second);
        signal.connect([&] { heard += 'd'; });
        heard += name.back();
    });
    second = signal.connect([&] { heard += 'b'; });
    signal.connect([&] { heard += 'c'; });

    signal.emit();
    EXPECT_EQ(heard, "ac");
    signal.emit();
    EXPECT_EQ(heard, "accd");
}

TEST(Hub, DeliversByExactTypeToLivingSubscribers) {
    Hub hub;
    auto subscriber = std::make_unique<Object>();
    int heard = 0;
    hub.subscribe<Base>(*subscriber, [&](const Base&) { ++heard; });

    hub.publish(Derived{});
    EXPECT_EQ(heard, 0);
    hub.publish(Base{});
    subscriber.reset();
    hub.publish(Base{});
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace tw
