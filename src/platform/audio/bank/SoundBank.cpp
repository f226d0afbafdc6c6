/*
 * Makes the sound clips on up to four background threads and hands them out by name. Make starts
 * workers that take recipes from one table in order and store each clip in the slot with the
 * recipe's index; Get looks up that index and blocks until the slot is filled. One mutex guards
 * the slots and both counters, and a condition variable wakes the waiters after each clip.
 */
#include "platform/audio/bank/SoundBank.h"

#include "platform/audio/bank/Effects.h"
#include "platform/audio/bank/Songs.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// make runs on a worker thread and must return a clip: Get reads a null slot as not made yet and
// would go on waiting.
struct Recipe {
    std::string_view name;
    bool loop;
    std::shared_ptr<AudioClip> (*make)(int sampleRate);
};

// In the order they are made: what the menu needs first, then the longest, so that the
// threads finish together.
constexpr Recipe kRecipes[] = {
    {sounds::kMenuMusic, true, songs::MenuMusic},
    {sounds::kSelect, false, effects::SelectClick},
    {sounds::kBuy, false, effects::BuyClick},
    {sounds::kCashTick, true, effects::CashTick},
    {sounds::kRadio[1], true, songs::RadioLounge},
    {sounds::kRadio[2], true, songs::RadioDrive},
    {sounds::kLevelMusic, true, songs::LevelMusic},
    {sounds::kRadio[0], true, songs::RadioPop},
    {sounds::kEngineHum, true, effects::EngineHum},
    {sounds::kHorn, true, effects::Horn},
    {sounds::kComplete, false, effects::CompleteJingle},
    {sounds::kFail, false, effects::FailJingle},
    {sounds::kFuelAlarm, true, effects::FuelAlarm},
    {sounds::kDamageAlarm, true, effects::DamageAlarm},
};
constexpr std::size_t kCount = std::size(kRecipes);

std::ptrdiff_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kCount; ++i) {
        if (kRecipes[i].name == name) {
            return std::ptrdiff_t(i);
        }
    }
    return -1;
}

// Borrowed, not owned: an installed bank must stay alive at the same address until SetSounds gets
// another pointer or null.
const SoundBank* g_installed = nullptr;

} // namespace

struct SoundBank::Making {
    std::mutex mutex;
    std::condition_variable madeOne;
    std::vector<ClipRef> clips = std::vector<ClipRef>(kCount);
    std::size_t next = 0; // the next recipe to start
    std::size_t done = 0;
    std::vector<std::jthread> threads; // last: stopped and joined before the rest goes

    // Makes one recipe after another until none is left or the bank goes.
    void Work(const std::stop_token& stop, int sampleRate) {
        for (;;) {
            std::size_t i;
            {
                std::lock_guard lock(mutex);
                // Stop is looked at only between recipes, so destroying the bank waits for clips
                // already being made.
                if (next == kCount || stop.stop_requested()) {
                    return;
                }
                i = next++;
            }
            // The slow part runs without the lock, so workers make clips side by side and Get can
            // return finished ones meanwhile.
            ClipRef clip = kRecipes[i].make(sampleRate);
            {
                std::lock_guard lock(mutex);
                clips[i] = std::move(clip);
                ++done;
            }
            // All waiters are woken because each may want a different clip, or the full count.
            madeOne.notify_all();
        }
    }
};

SoundBank::SoundBank() = default;
SoundBank::~SoundBank() = default;
SoundBank::SoundBank(SoundBank&&) noexcept = default;
SoundBank& SoundBank::operator=(SoundBank&&) noexcept = default;

SoundBank SoundBank::Make(int sampleRate) {
    SoundBank bank;
    bank.making_ = std::make_shared<Making>();
    // hardware_concurrency may return 0 when it can't tell, which becomes one thread; 16 cores
    // still give four.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned t = 0; t < threads; ++t) {
        // The raw pointer stays good when the bank is moved: the same Making passes to the new
        // bank, and its destructor joins the threads that use it.
        bank.making_->threads.emplace_back(
            [m = bank.making_.get(), sampleRate](std::stop_token stop) {
                m->Work(stop, sampleRate);
            });
    }
    return bank;
}

ClipRef SoundBank::Get(std::string_view name) const {
    const std::ptrdiff_t i = IndexOf(name);
    if (!making_ || i < 0) {
        return nullptr;
    }
    std::unique_lock lock(making_->mutex);
    making_->madeOne.wait(lock, [&] { return making_->clips[std::size_t(i)] != nullptr; });
    return making_->clips[std::size_t(i)];
}

bool SoundBank::Loops(std::string_view name) const {
    const std::ptrdiff_t i = IndexOf(name);
    return making_ && i >= 0 && kRecipes[i].loop;
}

std::vector<std::string_view> SoundBank::names() const {
    std::vector<std::string_view> out;
    if (making_) {
        for (const Recipe& r : kRecipes) {
            out.push_back(r.name);
        }
    }
    return out;
}

void SoundBank::WaitUntilMade() const {
    if (making_) {
        std::unique_lock lock(making_->mutex);
        making_->madeOne.wait(lock, [&] { return making_->done == kCount; });
    }
}

bool SoundBank::made() const {
    if (!making_) {
        return true;
    }
    std::lock_guard lock(making_->mutex);
    return making_->done == kCount;
}

std::size_t SoundBank::bytes() const {
    // Once all are made no worker writes to clips any more, so the loop reads them without the
    // lock.
    WaitUntilMade();
    std::size_t total = 0;
    if (making_) {
        for (const ClipRef& c : making_->clips) {
            total += c->samples().size() * sizeof(float);
        }
    }
    return total;
}

const SoundBank& Sounds() {
    static const SoundBank empty;
    return g_installed ? *g_installed : empty;
}

void SetSounds(const SoundBank* bank) {
    g_installed = bank;
}

} // namespace engine
