#include "data/schema/upgrademarker.h"

#include "core/paths.h"
#include "core/inifile.h"
#include "data/schema/installationpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSecao = QStringLiteral("Atualização");

QString entrada(const QString& chave)
{
    return QStringLiteral("Data->") + chave;
}

}  // namespace

MarcadorAtualizacao::MarcadorAtualizacao(const QString& raiz)
    : m_arquivo(caminho(raiz))
    , m_ini(std::make_unique<IniFile>(m_arquivo))
{
}

MarcadorAtualizacao::~MarcadorAtualizacao() = default;

QString MarcadorAtualizacao::caminho(const QString& raiz)
{
    return underInstallation(raiz, QStringLiteral("AtualizaRAVO/DataRAVO.txt"));
}

QString MarcadorAtualizacao::LerAtualizacao(const QString& chave) const
{
    return m_ini->readString(kSecao, entrada(chave));
}

bool MarcadorAtualizacao::GravarAtualizacao(const QString& chave, const QString& valor)
{
    // Saving replaces the file, which a read-only file on Linux would not stop: look first.
    const QFileInfo info(m_arquivo);
    if (info.exists() && !(QFile::permissions(m_arquivo) & QFileDevice::WriteOwner)) {
        m_erro = QStringLiteral("O arquivo %1 é somente leitura").arg(QDir::toNativeSeparators(m_arquivo));
        return false;
    }
    QDir().mkpath(info.absolutePath());
    m_ini->writeString(kSecao, entrada(chave), valor);
    if (!m_ini->save()) {
        m_erro = m_ini->errorString();
        return false;
    }
    Paths::makePrivateFile(m_arquivo);
    return true;
}
