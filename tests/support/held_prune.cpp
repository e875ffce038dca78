#include "tests/support/held_prune.h"

#include <chrono>
#include <cstddef>
#include <stdexcept>

namespace ardvane::testing {
namespace {

// Long enough for any machine to get to the next step.
constexpr auto kPatience = std::chrono::seconds(20);
// Long enough for the test to get to what it checks while the prune is held.
constexpr auto kMoment = std::chrono::milliseconds(500);

}  // namespace

HeldPrune::~HeldPrune() {
    if (releaser_.joinable()) {
        releaser_.join();
    }
}

PruneFunction HeldPrune::Function() {
    return [this](const PruneRequest& request) {
        std::call_once(first_, [this] {
            firstBegan_.set_value(std::this_thread::get_id());
            released_.wait_for(kPatience);
        });
        if (request.JustMade == "failing") {
            throw std::runtime_error("cannot remove");
        }
        const std::lock_guard lock(mutex_);
        done_.push_back(request);
        return std::size_t{0};
    };
}

std::thread::id HeldPrune::FirstBegan() {
    auto began = firstBegan_.get_future();
    return began.wait_for(kPatience) == std::future_status::ready ? began.get() : std::thread::id();
}

void HeldPrune::Release() {
    release_.set_value();
}

void HeldPrune::ReleaseSoon() {
    releaser_ = std::thread([this] {
        std::this_thread::sleep_for(kMoment);
        Release();
    });
}

std::vector<PruneRequest> HeldPrune::Done() {
    const std::lock_guard lock(mutex_);
    return done_;
}

}  // namespace ardvane::testing
