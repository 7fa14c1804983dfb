#include "ClipModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <cstring>
#include <memory>

#include <elf.h>
#include <link.h>

#if __ELF_NATIVE_CLASS == 64
#define ELFCLASSW ELFCLASS64
#else
#define ELFCLASSW ELFCLASS32
#endif

namespace {
// The module exists and is whole. The loader maps a library's segments as
// its headers describe them and faults on any page past the end of the
// file: a module cut short (an interrupted copy) would bring the program
// down instead of failing to load. Whatever else is wrong, the loader says.
bool ModuleIsThere(const QString& path, QString& reason)
{
    QFile file(path);
    if (!file.exists()) {
        reason = QStringLiteral("no such file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly))
        return true;  // the loader says why
    const qint64 size = file.size();
    ElfW(Ehdr) header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASSW
        || header.e_phentsize != sizeof(ElfW(Phdr)))
        return true;  // not a library of this machine: the loader refuses it cleanly
    const qint64 tableEnd = qint64(header.e_phoff) + qint64(header.e_phnum) * qint64(sizeof(ElfW(Phdr)));
    if (header.e_phoff > quint64(size) || tableEnd > size) {
        reason = QStringLiteral("the file is cut short");
        return false;
    }
    file.seek(qint64(header.e_phoff));
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) != qint64(sizeof segment))
            return true;
        if (segment.p_type == PT_LOAD
            && (segment.p_offset > quint64(size) || segment.p_filesz > quint64(size) - segment.p_offset)) {
            reason = QStringLiteral("the file is cut short");
            return false;
        }
    }
    return true;
}

std::unique_ptr<QLibrary> loaded;
LoadClipFileEntry entry = nullptr;
}  // namespace

LoadClipFileEntry LoadDecoderModule(QString& reason)
{
    if (entry)
        return entry;
    const QString folder = QCoreApplication::applicationDirPath();
    const QString path = folder + QStringLiteral("/" OVILANE_CLIP_MODULE);
    QString why;
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        why = QStringLiteral("the program's folder is unknown");
    } else if (ModuleIsThere(path, why)) {
        auto module = std::make_unique<QLibrary>(path);
        if (!module->load()) {
            why = module->errorString();
        } else {
            entry = reinterpret_cast<LoadClipFileEntry>(module->resolve(ClipModuleEntry));
            if (entry)
                loaded = std::move(module);
            else {
                why = QStringLiteral("it has no entry point %1").arg(QLatin1String(ClipModuleEntry));
                module->unload();
            }
        }
    }
    if (!entry)
        reason = QStringLiteral("the clip decoder %1 could not be loaded: %2").arg(path, why);
    return entry;
}

void UnloadDecoderModule()
{
#ifdef OVILANE_KEEP_DECODER_MAPPED
    return;
#endif
    entry = nullptr;
    if (loaded)
        loaded->unload();
    loaded.reset();
}
