// The chat's line protocol from both ends: the client's reading of server lines, the server's reading
// of client requests, and the byte-stream splitting before either. Whatever reads back is written out
// and reads again; every refusal has a reason.
#include "Fuzz.h"
#include "platform/Chat/ChatWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform::Chat;
    const std::string text = Fuzz::Text(data, size);
    LineReader reader;
    reader.Feed(text.data(), text.size());
    std::string line;
    bool oversized = false;
    while (reader.Next(line, oversized)) {
        Fuzz::Expect(line.size() <= MaxLineBytes, "a line above the bound came through");
        ChatEvent event;
        std::string error;
        std::vector<std::string> warnings;
        if (ReadEvent(line, event, error, warnings)) {
            ChatEvent again;
            Fuzz::Expect(ReadEvent(WriteEvent(event), again, error, warnings), "a written event does not read back");
            Fuzz::Expect(again.senders == event.senders && again.user == event.user, "an event changed");
        } else {
            Fuzz::Expect(!error.empty(), "an event refused without a reason");
        }
        ChatRequest request;
        if (ReadRequest(line, request, error)) {
            ChatRequest again;
            Fuzz::Expect(ReadRequest(WriteRequest(request), again, error), "a written request does not read back");
            Fuzz::Expect(again.names == request.names && again.message == request.message, "a request changed");
        } else {
            Fuzz::Expect(!error.empty(), "a request refused without a reason");
        }
    }
    return 0;
}
