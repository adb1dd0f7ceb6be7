// The installation's marker file AtualizaRAVO/DataRAVO.txt: one entry "Data-><key>" per step
// dealt with, in section "Atualização", holding the step's description.
#pragma once

#include <QString>
#include <memory>

class IniFile;

class MarcadorAtualizacao {
public:
    explicit MarcadorAtualizacao(const QString& raiz);  // reads the file once, when it exists
    ~MarcadorAtualizacao();

    static QString caminho(const QString& raiz);
    const QString& arquivo() const { return m_arquivo; }

    // The description stored for the key; empty when the entry or the file is absent.
    QString LerAtualizacao(const QString& chave) const;
    // Writes the entry and saves the file at once (creating it). A read-only file, or one
    // that cannot be written, gives false and leaves the reason in errorString().
    bool GravarAtualizacao(const QString& chave, const QString& valor);
    QString errorString() const { return m_erro; }

private:
    QString m_arquivo;
    std::unique_ptr<IniFile> m_ini;
    QString m_erro;
};
