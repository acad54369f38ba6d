/*
 * Turns a stored event into one line of JSON and an API key into a short hexadecimal id.
 */
#include "EventStore.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

namespace AnalyticsCollector {

std::string DumpLine(const StoredEvent& event) {
    nlohmann::ordered_json line;
    line["received"] = event.received;
    line["event_id"] = event.eventId ? nlohmann::ordered_json(*event.eventId) : nullptr;
    line["key_id"] = event.keyId;
    // With exceptions off, text that does not parse gives a discarded value, which the next check
    // replaces with the raw text as a JSON string.
    line["body"] = nlohmann::ordered_json::parse(event.body, nullptr, false);
    if (line["body"].is_discarded())
        line["body"] = event.body;  // stored by hand, not by the server
    return line.dump();
}

std::string KeyIdOf(const std::string& apiKey) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(apiKey.data(), apiKey.size(), digest, &length, EVP_sha256(), nullptr);
    // Eight bytes tell a studio's handful of keys apart.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Each byte gives two digits, high half first: 0xAF becomes "af", so eight bytes make 16
    // characters.
    for (unsigned int i = 0; i < 8 && i < length; ++i) {
        id += kHex[digest[i] >> 4];
        id += kHex[digest[i] & 0xF];
    }
    return id;
}

}  // namespace AnalyticsCollector
