/*
 * Writes a reply's body to the handler's file and keeps the result.
 */
#include "crosspromotion/DownloadHandler.h"

#include "platform/Paths.h"

namespace Quillo::CrossPromotion {

void DownloadHandlerFile::Receive(std::string body) {
    written_ = Engine::WriteFileAtomic(file_, body, &writeError_);
}

}  // namespace Quillo::CrossPromotion
