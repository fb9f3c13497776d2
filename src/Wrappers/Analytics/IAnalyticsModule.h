#pragma once
// One area's analytics reports: subscribes to exactly its sources and removes exactly those.
namespace Wrappers::Analytics {

class IAnalyticsModule {
public:
    virtual ~IAnalyticsModule() = default;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

}  // namespace Wrappers::Analytics
