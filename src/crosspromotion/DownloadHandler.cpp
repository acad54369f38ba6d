/*
 * Prepare limits the reply's size and names the target file before sending; Receive then takes
 * over the body text, or for a file whether it was written and, if not, the error.
 */
#include "crosspromotion/DownloadHandler.h"

#include "platform/WebRequest.h"

namespace Quillo::CrossPromotion {

void DownloadHandlerBuffer::Prepare(Engine::WebRequest& request) const {
    request.SetMaxReplyBytes(kMaxBytes);
}

void DownloadHandlerBuffer::Receive(const Engine::WebRequest& done) {
    text_ = done.Text();
}

void DownloadHandlerFile::Prepare(Engine::WebRequest& request) const {
    request.SetMaxReplyBytes(kMaxBytes);
    request.SetReplyFile(file_);
}

void DownloadHandlerFile::Receive(const Engine::WebRequest& done) {
    written_ = done.WroteReplyFile();
    writeError_ = written_ ? std::string() : done.Error();
}

}  // namespace Quillo::CrossPromotion
