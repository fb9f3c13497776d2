/*
 * Keeps channels and notifications in maps and moves a notification from scheduled to shown by
 * comparing its fire time with the engine clock. Nothing fires by itself: status, inspection and
 * the narrower cancel calls run Update first, while CancelAll just clears. Cancelling erases an
 * entry once it is neither Scheduled nor Displayed. The mutex covers only the default-centre slot,
 * not a centre's own maps.
 */
#include "platform/Notifications/NotificationCenter.h"

#include <mutex>

namespace Platform {

namespace {
std::mutex g_defaultMutex;
std::shared_ptr<NotificationCenter>& DefaultSlot() {
    static std::shared_ptr<NotificationCenter> center;
    return center;
}

Engine::Ticks FireUtc(const Engine::DateTime& fireTime) { return fireTime.ToUniversalTime().Ticks(); }
}  // namespace

std::shared_ptr<NotificationCenter> NotificationCenter::Default() {
    std::lock_guard lock(g_defaultMutex);
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_shared<NotificationCenter>();
    return slot;
}

// Null empties the slot, so the next Default makes a fresh centre. The result is null when no
// centre was there yet.
std::shared_ptr<NotificationCenter> NotificationCenter::SetDefault(std::shared_ptr<NotificationCenter> center) {
    std::lock_guard lock(g_defaultMutex);
    auto previous = std::move(DefaultSlot());
    DefaultSlot() = std::move(center);
    return previous;
}

bool NotificationCenter::HasPermission(const std::string& permission) { return granted_.count(permission) > 0; }

void NotificationCenter::RequestPermission(const std::string& permission) {
    requests_.push_back(permission);
    if (grantOnRequest_) granted_.insert(permission);
}

std::vector<LocalChannel> NotificationCenter::Channels() {
    std::vector<LocalChannel> list;
    list.reserve(channels_.size());
    for (auto& [id, channel] : channels_) list.push_back(channel);
    return list;
}

void NotificationCenter::RegisterChannel(const LocalChannel& channel) {
    channels_[channel.Id] = channel;
    ++registrations_;
}

void NotificationCenter::DeleteChannel(const std::string& id) {
    if (channels_.erase(id) > 0) ++deletions_;
}

const LocalChannel* NotificationCenter::FindChannel(const std::string& id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? nullptr : &it->second;
}

int NotificationCenter::Send(const LocalNotification& notification, const std::string& channelId) {
    const int id = nextId_;
    SendWithId(notification, channelId, id);
    return id;
}

void NotificationCenter::SendWithId(const LocalNotification& notification, const std::string& channelId, int id) {
    Entry entry;
    entry.Id = id;
    entry.ChannelId = channelId;
    entry.Notification = notification;
    entry.FireUtcTicks = FireUtc(notification.FireTime);
    entry.Scheduled = true;
    // Overwriting also drops the old entry's Displayed flag, so resending under the id of a shown
    // notification leaves it only scheduled.
    entries_[id] = std::move(entry);
    // Keeps automatic ids clear of chosen ones: with nextId_ at 3, sending under id 10 makes the
    // next Send answer 11. A lower id leaves the counter alone.
    if (id >= nextId_) nextId_ = id + 1;
}

void NotificationCenter::Update() {
    const Engine::Ticks now = Engine::Clock::UtcNowTicks();
    for (auto& [id, entry] : entries_) {
        if (!entry.Scheduled || entry.FireUtcTicks > now) continue;
        entry.Displayed = true;
        const auto& repeat = entry.Notification.RepeatInterval;
        // A zero or negative interval counts as a single firing, which also keeps zero out of the
        // division below.
        if (repeat && repeat->Ticks() > 0) {
            const Engine::Ticks step = repeat->Ticks();
            // Skips all missed repeats in one go and lands after now: fire time 100, step 30 and
            // now 170 give (70 / 30 + 1) * 30 = 90, so the next is 190.
            entry.FireUtcTicks += ((now - entry.FireUtcTicks) / step + 1) * step;
        } else {
            entry.Scheduled = false;
        }
    }
}

NotificationStatus NotificationCenter::Status(int id) {
    Update();
    auto it = entries_.find(id);
    if (it == entries_.end()) return NotificationStatus::Unknown;
    // Scheduled is tested first, so a repeating notification that has already been shown still
    // reports Scheduled.
    if (it->second.Scheduled) return NotificationStatus::Scheduled;
    return it->second.Displayed ? NotificationStatus::Delivered : NotificationStatus::Unknown;
}

void NotificationCenter::CancelScheduled(int id) {
    Update();
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    it->second.Scheduled = false;
    // One that is already shown stays on display; only its further repeats end.
    if (!it->second.Displayed) entries_.erase(it);
}

void NotificationCenter::CancelDisplayed(int id) {
    Update();
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    it->second.Displayed = false;
    // A repeating one keeps its entry and is shown again at its next fire time.
    if (!it->second.Scheduled) entries_.erase(it);
}

void NotificationCenter::CancelAllDisplayed() {
    Update();
    for (auto it = entries_.begin(); it != entries_.end();) {
        it->second.Displayed = false;
        if (!it->second.Scheduled)
            it = entries_.erase(it);
        else
            ++it;
    }
}

void NotificationCenter::CancelAll() { entries_.clear(); }

std::vector<NotificationCenter::Entry> NotificationCenter::Pending() {
    Update();
    std::vector<Entry> list;
    for (auto& [id, entry] : entries_)
        if (entry.Scheduled) list.push_back(entry);
    return list;
}

std::vector<NotificationCenter::Entry> NotificationCenter::Displayed() {
    Update();
    std::vector<Entry> list;
    for (auto& [id, entry] : entries_)
        if (entry.Displayed) list.push_back(entry);
    return list;
}

// The pointer leads into entries_ and holds until that entry is erased; sending again under the id
// changes what it shows.
const NotificationCenter::Entry* NotificationCenter::Find(int id) {
    Update();
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace Platform
