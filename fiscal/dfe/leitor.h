// The XML text reader of the fiscal families: reads a document as text, cutting groups out
// by their start and end tags and converting the text of a field by the writer's field
// types. It copes with prefixes, attributes and unknown markup around what it looks for,
// and finds the first matching text, so callers narrow the text step by step.
#pragma once

#include "fiscal/dfe/fscconversao.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class QIODevice;

class TLeitor {
public:
    TLeitor();

    // Loads a text file (by its byte-order mark; without one UTF-8 when the bytes are valid
    // UTF-8, else the Windows code page), lines joined by CR LF.
    bool CarregarArquivo(const QString& caminhoArquivo);
    bool CarregarArquivo(QIODevice& stream);

    // The `item`-th group (1 for the first) named `tagInicio` in level `nivel` - 1, ended by
    // `tagFim` (the same name when empty); stored as level `nivel` (1 to 10) and as Grupo.
    // Empty when not found.
    QString rExtrai(int nivel, const QString& tagInicio, const QString& tagFim = {}, int item = 1);
    // The content of field `tag` of Grupo converted by `tipo`: QString for texts, int or
    // qint64, double for decimals, QDate, QDateTime or QTime (null for an empty date).
    // Malformed dates throw EVIRuException; tcBoolStr, tcStrOrig and tcNumStr are refused.
    // `tagParada`, when given, limits the search to the text before that tag.
    QVariant rCampo(TfscTipoCampo tipo, const QString& tag, const QString& tagParada = {});
    QString rCampoCNPJCPF(const QString& tagParada = {});
    QString rAtributo(const QString& atributo, const QString& tag = {});
    static int PosLast(const QString& subStr, const QString& s);  // 1-based, 0 when absent

    void GroupStore();
    void GroupRestore(bool removerUltimo = true);

    QString Arquivo;
    QString Grupo;
    bool FloatIsIntString = false;  // decimal fields hold integers with implied places

private:
    QStringList m_niveis;
    QStringList m_grupos;
};

// The text of an XML file's bytes: by its byte-order mark, else UTF-8 when valid, else the
// Windows code page.
QString TextoDoArquivoXML(const QByteArray& bytes);

// Decodes the character references of a text: the predefined ones, the Latin accented
// letters' HTML names, and decimal and hexadecimal references. Unknown ones stay as written.
QString DecodificaEntidadesXML(const QString& texto);
