// The XML element writer of the fiscal families: writes a document as text, element by
// element, formatting each field by its type and checking its size and occurrence. A failed
// check never stops it: it becomes one alert line and the element is written all the same.
// Optionally the same calls fill a fixed-layout TXT output from layout lines.
#pragma once

#include "fiscal/dfe/fscconversao.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class TfscFormatoGravacao { fgXML, fgTXT };

class TGeradorOpcoes {
public:
    bool SomenteValidar = false;     // check and collect alerts, write nothing
    bool RetirarEspacos = true;      // runs of blanks become one
    bool RetirarAcentos = true;
    bool IdentarXML = false;         // one element per line, indented
    int TamanhoIdentacao = 3;
    bool SuprimirDecimais = false;   // whole-valued decimals without places
    bool TagVaziaNoFormatoResumido = true;  // a mandatory empty element as <tag/>
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QChar DecimalChar = u'.';
    QString QuebraLinha;             // what a line break inside a value becomes
    int NivelIdentacao = 0;          // changed by the writer only
};

class TGerador {
public:
    // Start tag, or end tag when `tag` begins with "/". The tag may carry attributes after
    // the name and end with "/" for a self-closing element; `identar` moves the indentation.
    void wGrupo(const QString& tag, const QString& id = {}, bool identar = true);
    // One field. `ocorrencias`: 1 mandatory, 0 optional, negative skips the field entirely.
    // `parseTextoXML` false writes values that are already XML-safe (Base64) unfiltered.
    void wCampo(TfscTipoCampo tipo, const QString& id, const QString& tag, int min, int max,
                int ocorrencias, const QVariant& valor, const QString& descricao = {},
                bool parseTextoXML = true, const QString& atributo = {});
    // A CNPJ (14 digits) or CPF (1 to 11 digits) element from one document number.
    void wCampoCNPJCPF(const QString& id1, const QString& id2, const QString& cnpjCpf,
                       bool obrigatorio = true, bool preencheZeros = true);
    // Checked only for Brazilian parties (country 1058); others get an empty element.
    void wCampoCNPJ(const QString& id, const QString& cnpj, int cPais, bool obrigatorio);
    void wCampoCPF(const QString& id, const QString& cpf, int cPais, bool obrigatorio);
    void wAlerta(const QString& id, const QString& tag, const QString& descricao, const QString& alerta);
    void wTexto(const QString& texto);  // already-built XML, spliced in as it is

    // TXT layout steps.
    void gtNivel(const QString& id);
    void gtCampo(const QString& tag, const QString& conteudoProcessado);
    void gtAjustarRegistros(const QString& id);

    // Writes the XML output in UTF-8 (as it declares) or the TXT output in the Windows code
    // page, followed by a line break.
    bool SalvarArquivo(const QString& caminhoArquivo, TfscFormatoGravacao formato = TfscFormatoGravacao::fgXML) const;

    TGeradorOpcoes& Opcoes() { return m_opcoes; }
    const TGeradorOpcoes& Opcoes() const { return m_opcoes; }
    QString TagNivel() const { return m_tagNivel; }

    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QStringList LayoutArquivoTXT;
    QStringList ListaDeAlertas;
    QString IDNivel;
    QString Prefixo;                 // namespace prefix with its colon, put before every tag
    QString FIgnorarTagNivel;        // "|item|item|": groups kept out of the alert tag path
    QString FIgnorarTagIdentacao;    // "|item|item|": groups written one level further out

private:
    // An ignore list with the first characters of its items, so that a tag none of them could
    // begin is answered without reading the list; kept again whenever the list changes.
    struct ListaIgnorar {
        QString lista;
        quint64 primeiros[2] = {0, 0};   // ASCII characters items begin with
        bool outros = false;             // an item begins with another character
    };
    bool contem(ListaIgnorar& cache, const QString& lista, const QString& tag);
    QString identacao() const;
    ListaIgnorar m_ignorarNivel;
    ListaIgnorar m_ignorarIdentacao;
    TGeradorOpcoes m_opcoes;
    QString m_tagNivel;
    QHash<QString, qsizetype> m_inicioNivel;  // TXT line where each group's latest occurrence starts
};
