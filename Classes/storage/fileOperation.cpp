#include "storage/fileOperation.h"

#include <sys/stat.h>

#include <cstdio>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "storage/DocumentBackend.h"
#include "storage/DocumentFile.h"
#include "storage/DocumentFormat.h"

namespace {

stage::FileUtils& files() {
    return stage::FileUtils::shared();
}

bool savesGoNowhere() {
    return documentBackend::current() == documentBackend::Saves::nowhere;
}

}  // namespace

fileOperation::ByteData fileOperation::readApplicationData(const std::string& name) {
    const std::optional<std::string> contents = files().getFileData(name);
    return contents ? documentFormat::bytesOf(*contents) : ByteData{};
}

fileOperation::ByteData fileOperation::readApplicationData(const std::string& name,
                                                           const std::string& passphrase) {
    return documentFormat::decipher(readApplicationData(name), passphrase);
}

fileOperation::ByteData fileOperation::readDocumentData(const std::string& name) {
    return documentFile::read(fileAppendPath(name)).value_or(ByteData{});
}

fileOperation::ByteData fileOperation::readDocumentData(const std::string& name,
                                                        const std::string& passphrase) {
    return documentFormat::decipher(readDocumentData(name), passphrase);
}

bool fileOperation::writeDocumentData(const ByteData& data, const std::string& name) {
    if (savesGoNowhere()) return true;
    return documentFile::replace(fileAppendPath(name), data);
}

bool fileOperation::writeDocumentData(const ByteData& data, const std::string& name,
                                      const std::string& passphrase) {
    return writeDocumentData(documentFormat::encipher(data, passphrase), name);
}

bool fileOperation::writeDocumentData(const Json::Value& tree, const std::string& name) {
    return writeDocumentData(tree, name, "");
}

bool fileOperation::writeDocumentData(const Json::Value& tree, const std::string& name,
                                      const std::string& passphrase) {
    if (savesGoNowhere()) return true;
    // Saved only when it reads back as it is: the old file is kept otherwise.
    if (const std::optional<std::string> place = documentFormat::unwritablePlace(tree)) {
        stage::log("Not saving %s: %s", name.c_str(), place->c_str());
        return false;
    }
    return writeDocumentData(documentFormat::bytesOf(documentFormat::styledText(tree)), name,
                             passphrase);
}

void fileOperation::deleteDocumentData(const std::string& name) {
    std::remove(fileAppendPath(name).c_str());
}

std::string fileOperation::fileAppendPath(const std::string& name) {
    return files().getWritablePath() + name;
}

bool fileOperation::docFileExists(const std::string& name) {
    return stage::FileUtils::isFileExist(fileAppendPath(name));
}

bool fileOperation::appFileExists(const std::string& name) {
    return files().isFileExistInBundle(name);
}

int fileOperation::getAppDate(const std::string& name) {
    struct stat status;
    if (::lstat(files().fullPathForFilename(name).c_str(), &status) != 0) {
        std::printf("lstat is wrong.\n");
        return 0;
    }
    return static_cast<int>(status.st_ctime);
}
