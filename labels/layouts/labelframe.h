// The frame every label layout shares. A layout is a declaration: its frame variant and
// attributes, and per printer language a list of element lines, each with its place, size,
// content and condition, as the layouts' notation writes them. One routine per variant walks
// the item list and sends the lines to the label printer.
#pragma once

#include "labels/escolhasetiqueta.h"
#include "labels/printer/labelelements.h"

#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class Dataset;
class Field;
class LabelPrinter;

namespace etq {

// One label being drawn: the item row, the form's choices and the volume numbers.
struct Rotulo {
    const Dataset& item;
    const EscolhasEtiqueta& esc;
    int volume = 0;   // v of volume labels (vc of V5)
    int volumes = 0;  // V of V5
    QHash<QString, QString>* lembrados = nullptr;  // texts a run keeps from one item to the next

    QString texto(const char* campo) const;  // a field as text ("" when null)
    int inteiro(const char* campo) const;    // 0 when null
};

// A text of a label, built from the item and the choices.
struct Tx {
    std::function<QString(const Rotulo&)> f;
    Tx() = default;
    Tx(const char* literal);
    Tx(const QString& literal);
    template <typename F, typename = decltype(std::declval<F>()(std::declval<const Rotulo&>()))>
    Tx(F fn) : f(std::move(fn)) {}
    QString operator()(const Rotulo& r) const { return f ? f(r) : QString(); }
};
Tx operator+(const Tx& a, const Tx& b);
Tx operator+(const char* a, const Tx& b);
Tx operator+(const Tx& a, const char* b);

// A condition on the item and the choices.
struct Cd {
    std::function<bool(const Rotulo&)> f;
    Cd() = default;
    template <typename F, typename = decltype(std::declval<F>()(std::declval<const Rotulo&>()))>
    Cd(F fn) : f(std::move(fn)) {}
    bool operator()(const Rotulo& r) const { return !f || f(r); }
    explicit operator bool() const { return bool(f); }
};
Cd operator&&(const Cd& a, const Cd& b);
Cd operator!(const Cd& a);

// --- terms (the layouts' words) ---
QString fatia(const QString& x, int a, int b);          // x[a..b], counted from 1
QString codigoSemDigito(const QString& code);           // code'
QString codigoB(const QString& code);                   // code-b
QString dataFormatada(const QString& edit, const QString& prefixo);  // fab(p) / val(p); throws UserError
QString valorSimples(const Rotulo& r, const char* campo);          // P1s: 12,5 for 12.50
QString valorSimples(const Field& f);                              // a money field so ("" when null)
QString valorFormatado(const Rotulo& r, const char* campo);        // P1: 1.234,50

Tx campo(const char* nome);                 // a field's text
Tx campo(const char* nome, int a, int b);   // a slice of it
Tx inteiro(const char* nome);               // a field as integer text (0 when null)
Tx desc(int a, int b);
Tx code();
Tx codeLinha();    // code'
Tx codeB();        // code-b
Tx barLinha();     // bar'
Tx ean12();
Tx ean();
Tx ref();
Tx P(int n);       // P1..P5
Tx Ps(int n);      // P1s..P5s
Tx QP(int n = 1);  // QP, QP2.. as integer text
// FormataValor of price n over instalment count q; empty when the count is 0.
Tx parcela(int n, int q = 1);
Tx form();
Tx extra();
Tx store();
Tx storeCurrent();
Tx storeAbbr();
Tx phone();
Tx fab(const char* p);
Tx val(const char* p);
Tx fabRaw(const char* p);
Tx valRaw(const char* p);
Tx qtyText();
Tx serverDate();
Tx dashes(int n);
Tx volume();       // v
Tx volumes();      // V of V5
Tx dataUltCompra(); // the text of PRO_DTULTCOMPRA
Tx slice(const Tx& t, int a, int b);
Tx hoje();           // the workstation's date
Tx unidade();        // DescricaoUnidade of PRO_UNIDADE
Tx itemNote();       // PRO_INFOADIC
Tx phoneCurrent();
Tx msg1();
Tx msg2();
Tx modelForm();      // ETQ_FORMA of the saved model chosen
Tx ean12c();         // ean12, or the code itself when that is empty
Tx ean8();           // as ean12, but an 8-character code whole
Tx trimmed(const Tx& t);
// FormataValor of price n less its discount percentage (PRO_DESCPRECO n); with `soPositivo`
// a percentage of 0 or below leaves the price whole.
Tx descontado(int n, bool soPositivo = false);
// FormataValor of price n over instalment count q, a count of 0 taken as 1; QPMinimo1 its count.
Tx QPMinimo1(int q);
Tx parcelaMinima1(int n, int q);
// The text `t` gives, or, when `achou` is false, what it gave for the previous item of the run.
Tx lembrado(const QString& chave, std::function<std::optional<QString>(const Rotulo&)> t);
// A date edit as "dd/mm/yy" (a bad date ends the run); empty when it holds only the mask.
Tx dataEdit(QString EscolhasEtiqueta::*edit);

// Texts by plan: the first row listing the plan gives the text; a plan without a row, `outro`
// (empty unless given).
struct LinhaPlano {
    std::vector<int> planos;
    Tx texto;
};
Tx porPlano(std::initializer_list<LinhaPlano> linhas, Tx outro = {});
// " " + form when form is not "NENHUM".
Tx formSeNaoNenhum();
// sep + form when form is not "NENHUM".
Tx formSe(const char* sep);

Cd lenIn(const Tx& t, std::initializer_list<int> lens);
Cd lenBetween(const Tx& t, int min, int max);
Cd barcodesOn();
Cd planIn(std::initializer_list<int> plans);
Cd formIndexIn(std::initializer_list<int> indexes);
Cd intMaior(const char* campo, int valor);  // the field as integer above the value
Cd naoVazio(const Tx& t);
Cd dataPreenchida(QString EscolhasEtiqueta::*edit);  // more than the mask's separators and blanks
Cd operator||(const Cd& a, const Cd& b);
// Texts by payment form index: the first row listing the index gives the text.
struct LinhaForma {
    std::vector<int> formas;
    Tx texto;
};
Tx porForma(std::initializer_list<LinhaForma> linhas, Tx outro = {});
Cd textoDiferente(const char* campoEscolha, const char* valor);  // edtBarras is not "NÃO"

// --- element lines ---
struct Elemento {
    enum class Tipo { Texto, Barras, Qr, Linha, Temperatura };
    Tipo tipo = Tipo::Texto;
    int fonte = 0, multH = 1, multV = 1;
    double v = 0, h = 0;
    TVIRuETQOrientacao orientacao = orNormal;
    bool reverso = false;
    QString tipoBarras;                 // the language's own code; empty: `barra`
    TVIRuTipoCodBarra barra = barCODE128;
    int larga = 0, estreita = 0;
    double altura = 0;
    TVIRuETQBarraExibeCodigo exibe = becPadrao;
    double largura = 0;                 // line
    int valor = 0;                      // temperature
    Tx conteudo;
    Cd condicao;
    int colunas = 0b111;                // the columns of an n-across row where it is drawn (V1: halves)
    std::optional<std::array<double, 3>> hColunas;  // horizontal per column, when not by the row's shift
    std::optional<std::array<double, 3>> vColunas;
    std::function<double(const Rotulo&)> hPor;  // a horizontal position that the item's texts decide

    Elemento& r90() { orientacao = or90; return *this; }
    Elemento& r270() { orientacao = or270; return *this; }
    Elemento& rev() { reverso = true; return *this; }
    Elemento& em(int mascara) { colunas = mascara; return *this; }
    Elemento& hCol(double c1, double c2, double c3 = 0) { hColunas = std::array<double, 3>{c1, c2, c3}; return *this; }
    Elemento& vCol(double c1, double c2, double c3 = 0) { vColunas = std::array<double, 3>{c1, c2, c3}; return *this; }
};

constexpr TVIRuETQBarraExibeCodigo std_ = becPadrao, yes = becSIM, no = becNAO;

Elemento T(int fonte, int multH, int multV, double v, double h, Tx conteudo);
Elemento B(const char* tipo, int larga, int estreita, double altura, double v, double h,
           TVIRuETQBarraExibeCodigo exibe, Tx conteudo);
Elemento B(TVIRuTipoCodBarra tipo, int larga, int estreita, double altura, double v, double h,
           TVIRuETQBarraExibeCodigo exibe, Tx conteudo);
Elemento L(double largura, double altura, double v, double h);
Elemento Q(int modulo, int erro, int tipo, double v, double h, Tx conteudo);
Elemento temperatura(int valor);

// A run of lines, a single line or an if/else chain, flattened into one list.
struct Linhas {
    std::vector<Elemento> e;
    Linhas(Elemento x) : e{std::move(x)} {}
    Linhas(std::initializer_list<Linhas> partes);
};
// if ... else if ... else: each case's lines carry its condition and the negation of the
// earlier ones; a case without a condition is the else.
struct Caso {
    Cd se;
    Linhas linhas;
};
Linhas casos(std::initializer_list<Caso> lista);
// A label that carries the lines twice, the second time shifted right by `dh`.
Linhas duasVezes(const Linhas& linhas, double dh);
// The same lines drawn only in the columns of `mascara`.
Linhas emColunas(Linhas linhas, int mascara);

// --- branches and layouts ---
namespace ling {
constexpr int ppla = 1 << etqPpla, pplb = 1 << etqPplb, zpl = 1 << etqZPLII, epl2 = 1 << etqEpl2;
constexpr int todas = 0b11111;
constexpr int naoPpla = todas & ~ppla;
}

struct Ramo {
    int linguagens = ling::todas;
    Linhas linhas;
    std::array<double, 3> desloc{0, 0, 0};  // added to every horizontal position in columns 1..3
    int iniciar = 0;                        // columns that call IniciarEtiqueta when no label is started
    bool configuraDeNovo = false;           // the printer setup runs again as the branch starts
};

enum class Variante { V1, V2, V3, V4, V5 };
enum class Desativa { Nunca, Fim, Item, Etiqueta, Linha, EtiquetaEItem };
namespace colunas {
constexpr int todas = 0b111, c1 = 0b001, c2 = 0b010, c3 = 0b100, c23 = 0b110;
}
namespace lista {
constexpr int argox = 1, zebra = 2, ambas = 3;
}

struct Layout {
    QString nome;
    QString rotina;
    int listas = lista::ambas;
    Variante variante = Variante::V1;
    int porLinha = 1;                 // V3: labels across
    bool setupPorLinha = false;       // V3: the setup only in column 1
    Desativa desativa = Desativa::Nunca;
    int avanco = 600;
    bool avancoDoComponente = false;  // V3: the row's advance is the component's Avanco
    std::optional<int> temperaturaLinha;  // V3: set before each row's print
    std::optional<int> temperaturaFim;    // V3: set before the partial last row (else temperaturaLinha)
    bool impressaoNoRamo = false;     // a language without a branch gets nothing at all (V3: no column counted)
    bool nadaSemRamo = false;         // the form's language has no branch: no setup, nothing sent
    bool modeloPorItem = false;
    bool desativaLinhaParcial = true; // V3: the partial last row is followed by Desativar       // the language set from the form's list before each item's copies
    bool checaPlano = false;          // "Selecione um Plano de Pagamento" when no plan
    bool volumesPorCopia = false;     // V3: every copy gives PRO_ETIQ labels (1 when 0)
    bool formataDatas = false;        // fab/val are formatted: a bad date ends the run first
    int iniciar = 0;                  // columns that call IniciarEtiqueta before any branch
    std::vector<Ramo> ramos;
};

// A layout of one label at a time (V1, V2, V4, V5) and one of rows of n labels (V3).
Layout umaPorVez(const char* nome, const char* rotina, int listas, Variante v, Desativa d);
Layout emLinhas(const char* nome, const char* rotina, int listas, int n, bool setupPorLinha);

// The EAN of the code without its check digit: a 13-character code as `tipo13` of its first 12
// characters, an 8-character code as `tipo8` of its first 7, `senao` for any other length.
Linhas eanSemDigito(const char* tipo13, const char* tipo8, int larga, int estreita, double altura, double v, double h,
                    TVIRuETQBarraExibeCodigo exibe, Linhas senao = Linhas{});

// Raised by the plan check after its message; the dispatcher ends the run silently.
struct Interrompido {};

// Runs a layout over the item list, from the first row to the end.
void executa(const Layout& layout, const EscolhasEtiqueta& escolhas, Dataset& itens, LabelPrinter& impressora);

// The printer setup: language from the language combo's text, port, advance 600, 203 dpi,
// temperature 15, the printer's speed, millimetres, clearing of the memory; active after it.
void ConfiguraImpressoraEtiqueta(const EscolhasEtiqueta& escolhas, LabelPrinter& impressora, int naoUsado = 203);
EtqModelo modeloDaDll(const QString& edtDll);

}  // namespace etq
