#include "platform/passwordlibrary.h"

#include "core/inifile.h"
#include "core/scrambler.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("idSenha");
constexpr QFileDevice::Permissions kOthersMayTouch = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                     | QFileDevice::ReadOther | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

QString PasswordLibrary::fileName(const QString& folder)
{
    return folder + QStringLiteral("/idravopw.ini");
}

std::optional<PasswordLibrary> PasswordLibrary::open(const QString& folder, QString* error)
{
    const QString name = fileName(folder);
    const QFileInfo info(name);
    if (!info.isFile())
        return std::nullopt;
    if (info.permissions() & kOthersMayTouch) {
        if (error)
            *error = QStringLiteral("%1 pode ser lido ou alterado por outros usuários; senhas ignoradas").arg(name);
        return std::nullopt;
    }
    const IniFile ini(name);
    PasswordLibrary library;
    const auto entries = ini.readSection(kSection);
    for (const auto& [identifier, text] : entries)
        library.m_texts.insert(identifier, text);
    return library;
}

bool PasswordLibrary::store(const QString& folder, const QString& identifier, const QString& scrambledText,
                            QString* error)
{
    const QString name = fileName(folder);
    if (!QFileInfo::exists(name)) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
    }
    IniFile ini(name);
    ini.writeString(kSection, identifier, scrambledText);
    if (!ini.save() || !QFile::setPermissions(name, kOwnerOnly)) {
        if (error)
            *error = ini.errorString();
        return false;
    }
    return true;
}

QString PasswordLibrary::idSenha(const QString& identifier) const
{
    return m_texts.value(identifier);
}

QString PasswordLibrary::senha(const QString& identifier) const
{
    return Embaralhar(QStringLiteral("D"), idSenha(identifier));
}
