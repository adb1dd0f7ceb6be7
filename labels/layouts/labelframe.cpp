#include "labels/layouts/labelframe.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "core/units.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "labels/printer/labelprinter.h"

namespace etq {

// --- Rotulo ---

QString Rotulo::texto(const char* campo) const
{
    const Field& f = item.fieldByName(QLatin1String(campo));
    if (f.isNull())
        return {};
    if (f.type() == FieldType::Date)
        return f.asDate().toString(QStringLiteral("dd/MM/yyyy"));
    return f.asString();
}

int Rotulo::inteiro(const char* campo) const
{
    const Field& f = item.fieldByName(QLatin1String(campo));
    return f.isNull() ? 0 : f.asInteger();
}

// --- Tx, Cd ---

Tx::Tx(const char* literal) : Tx(QString::fromUtf8(literal)) {}
Tx::Tx(const QString& literal) : f([literal](const Rotulo&) { return literal; }) {}

Tx operator+(const Tx& a, const Tx& b)
{
    return Tx([a, b](const Rotulo& r) { return a(r) + b(r); });
}
Tx operator+(const char* a, const Tx& b) { return Tx(a) + b; }
Tx operator+(const Tx& a, const char* b) { return a + Tx(b); }

Cd operator&&(const Cd& a, const Cd& b)
{
    return Cd([a, b](const Rotulo& r) { return a(r) && b(r); });
}
Cd operator!(const Cd& a)
{
    return Cd([a](const Rotulo& r) { return !a(r); });
}

// --- terms ---

QString fatia(const QString& x, int a, int b)
{
    if (a < 1 || b < a || a > x.size())
        return {};
    return x.mid(a - 1, b - a + 1);
}

QString codigoSemDigito(const QString& code)
{
    switch (code.size()) {
    case 14: return code.left(13);
    case 13: return code.left(12);
    case 8: return code.left(7);
    default: return code;
    }
}

QString codigoB(const QString& code)
{
    switch (code.size()) {
    case 13: return code.left(12);
    case 14: return code.mid(1, 13);
    case 8: return code.left(7);
    default: return code;
    }
}

QString dataFormatada(const QString& edit, const QString& prefixo)
{
    if (edit.isEmpty() || edit.at(0) == QLatin1Char(' '))
        return {};
    const QDate d = QDate::fromString(edit.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw UserError(QStringLiteral("'%1' não é uma data válida").arg(edit));
    return prefixo + d.toString(QStringLiteral("dd/MM/yy"));
}

QString valorSimples(const Rotulo& r, const char* campo)
{
    return valorSimples(r.item.fieldByName(QLatin1String(campo)));
}

QString valorSimples(const Field& f)
{
    if (f.isNull())
        return {};
    QString s = f.asCurrency().toString(4, QLatin1Char(','));
    while (s.contains(QLatin1Char(',')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char(','))))
        s.chop(1);
    return s;
}

QString valorFormatado(const Rotulo& r, const char* campo)
{
    return FormataValor(r.item.fieldByName(QLatin1String(campo)).asCurrency());
}

namespace {

const char* const kPrecos[] = {"PRO_PRECO1", "PRO_PRECO2", "PRO_PRECO3", "PRO_PRECO4", "PRO_PRECO5"};
const char* const kParcelas[] = {"PRO_QTDEPARC", "PRO_QTDEPARC2", "PRO_QTDEPARC3", "PRO_QTDEPARC4", "PRO_QTDEPARC5"};

QString deEan(const QString& code, const QString& barras, bool cortado)
{
    auto cut = [cortado](const QString& x) { return cortado ? x.left(x.size() - 1) : x; };
    if (code.size() == 13 || code.size() == 8)
        return cut(code);
    if (barras.size() == 13 || barras.size() == 8)
        return cut(barras);
    return {};
}

}  // namespace

Tx campo(const char* nome)
{
    return Tx([nome](const Rotulo& r) { return r.texto(nome); });
}
Tx campo(const char* nome, int a, int b)
{
    return slice(campo(nome), a, b);
}
Tx inteiro(const char* nome)
{
    return Tx([nome](const Rotulo& r) { return QString::number(r.inteiro(nome)); });
}
Tx slice(const Tx& t, int a, int b)
{
    return Tx([t, a, b](const Rotulo& r) { return fatia(t(r), a, b); });
}
Tx desc(int a, int b) { return campo("PRO_DESCRICAO", a, b); }
Tx code() { return campo("PRO_CODIGO"); }
Tx codeLinha()
{
    return Tx([](const Rotulo& r) { return codigoSemDigito(r.texto("PRO_CODIGO")); });
}
Tx codeB()
{
    return Tx([](const Rotulo& r) { return codigoB(r.texto("PRO_CODIGO")); });
}
Tx barLinha()
{
    return Tx([](const Rotulo& r) { return codigoSemDigito(r.texto("PRO_CODIGOBAR")); });
}
Tx ean12()
{
    return Tx([](const Rotulo& r) { return deEan(r.texto("PRO_CODIGO"), r.texto("PRO_CODIGOBAR"), true); });
}
Tx ean()
{
    return Tx([](const Rotulo& r) { return deEan(r.texto("PRO_CODIGO"), r.texto("PRO_CODIGOBAR"), false); });
}
Tx ref() { return campo("PRO_REF"); }
Tx P(int n)
{
    return Tx([n](const Rotulo& r) { return valorFormatado(r, kPrecos[n - 1]); });
}
Tx Ps(int n)
{
    return Tx([n](const Rotulo& r) { return valorSimples(r, kPrecos[n - 1]); });
}
Tx QP(int n) { return inteiro(kParcelas[n - 1]); }
Tx parcela(int n, int q)
{
    return Tx([n, q](const Rotulo& r) {
        const int parcelas = r.inteiro(kParcelas[q - 1]);
        if (parcelas == 0)
            return QString();
        return FormataValor(r.item.fieldByName(QLatin1String(kPrecos[n - 1])).asCurrency() / qint64(parcelas));
    });
}
Tx form()
{
    return Tx([](const Rotulo& r) { return r.esc.edtFormaPagamento; });
}
Tx extra()
{
    return Tx([](const Rotulo& r) { return r.esc.edtInfoAdic; });
}
Tx store()
{
    return Tx([](const Rotulo& r) { return r.esc.lojaLogin.fantasia; });
}
Tx storeCurrent()
{
    return Tx([](const Rotulo& r) { return r.esc.lojaCorrente.fantasia; });
}
Tx storeAbbr()
{
    return Tx([](const Rotulo& r) { return r.esc.lojaLogin.nomeAbr; });
}
Tx phone()
{
    return Tx([](const Rotulo& r) { return r.esc.lojaLogin.fone; });
}
Tx fab(const char* p)
{
    const QString prefixo = QString::fromUtf8(p);
    return Tx([prefixo](const Rotulo& r) { return dataFormatada(r.esc.edtDataFab, prefixo); });
}
Tx val(const char* p)
{
    const QString prefixo = QString::fromUtf8(p);
    return Tx([prefixo](const Rotulo& r) { return dataFormatada(r.esc.edtDataVal, prefixo); });
}
Tx fabRaw(const char* p)
{
    return p + Tx([](const Rotulo& r) { return r.esc.edtDataFab; });
}
Tx valRaw(const char* p)
{
    return p + Tx([](const Rotulo& r) { return r.esc.edtDataVal; });
}
Tx qtyText()
{
    return Tx([](const Rotulo& r) { return formatPicture(qint64(r.inteiro("PRO_QTDE")), u"###,###"); });
}
Tx serverDate()
{
    return Tx([](const Rotulo& r) { return r.esc.dataServidor.toString(QStringLiteral("dd/MM/yyyy")); });
}
Tx dashes(int n)
{
    return Tx(QString(n, QLatin1Char('-')));
}
Tx volume()
{
    return Tx([](const Rotulo& r) { return QString::number(r.volume); });
}
Tx volumes()
{
    return Tx([](const Rotulo& r) { return QString::number(r.volumes); });
}
Tx dataUltCompra() { return campo("PRO_DTULTCOMPRA"); }
Tx hoje()
{
    return Tx([](const Rotulo& r) { return r.esc.hoje.toString(QStringLiteral("dd/MM/yyyy")); });
}
Tx unidade()
{
    return Tx([](const Rotulo& r) { return DescricaoUnidade(r.texto("PRO_UNIDADE")); });
}
Tx itemNote() { return campo("PRO_INFOADIC"); }
Tx phoneCurrent()
{
    return Tx([](const Rotulo& r) { return r.esc.lojaCorrente.fone; });
}
Tx msg1()
{
    return Tx([](const Rotulo& r) { return r.esc.mensagem1; });
}
Tx msg2()
{
    return Tx([](const Rotulo& r) { return r.esc.mensagem2; });
}
Tx modelForm()
{
    return Tx([](const Rotulo& r) { return r.esc.etqForma; });
}
Tx ean12c()
{
    return Tx([](const Rotulo& r) {
        const QString e = deEan(r.texto("PRO_CODIGO"), r.texto("PRO_CODIGOBAR"), true);
        return e.isEmpty() ? r.texto("PRO_CODIGO") : e;
    });
}
Tx ean8()
{
    return Tx([](const Rotulo& r) {
        auto cut = [](const QString& x) { return x.size() == 13 ? x.left(12) : x; };
        const QString code = r.texto("PRO_CODIGO"), barras = r.texto("PRO_CODIGOBAR");
        if (code.size() == 13 || code.size() == 8)
            return cut(code);
        if (barras.size() == 13 || barras.size() == 8)
            return cut(barras);
        return QString();
    });
}
Tx trimmed(const Tx& t)
{
    return Tx([t](const Rotulo& r) { return t(r).trimmed(); });
}
Tx descontado(int n, bool soPositivo)
{
    return Tx([n, soPositivo](const Rotulo& r) {
        const Currency preco = r.item.fieldByName(QLatin1String(kPrecos[n - 1])).asCurrency();
        const Currency pct = r.item.fieldByName(QStringLiteral("PRO_DESCPRECO%1").arg(n)).asCurrency();
        if (soPositivo && pct <= Currency())
            return FormataValor(preco);
        // price x percentage / 100, to the ten-thousandth, halves to even
        const __int128 num = __int128(preco.raw()) * pct.raw();
        const __int128 den = __int128(100) * Currency::kScale;
        __int128 q = num / den;
        const __int128 resto = num % den;
        const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
        if (dobro > den || (dobro == den && (q % 2 != 0)))
            q += num < 0 ? -1 : 1;
        return FormataValor(preco - Currency::fromRaw(qint64(q)));
    });
}
Tx QPMinimo1(int q)
{
    return Tx([q](const Rotulo& r) {
        const int parcelas = r.inteiro(kParcelas[q - 1]);
        return QString::number(parcelas == 0 ? 1 : parcelas);
    });
}
Tx parcelaMinima1(int n, int q)
{
    return Tx([n, q](const Rotulo& r) {
        int parcelas = r.inteiro(kParcelas[q - 1]);
        if (parcelas == 0)
            parcelas = 1;
        return FormataValor(r.item.fieldByName(QLatin1String(kPrecos[n - 1])).asCurrency() / qint64(parcelas));
    });
}
Tx lembrado(const QString& chave, std::function<std::optional<QString>(const Rotulo&)> t)
{
    return Tx([chave, t](const Rotulo& r) {
        const std::optional<QString> achado = t(r);
        if (!r.lembrados)
            return achado.value_or(QString());
        if (achado)
            r.lembrados->insert(chave, *achado);
        return r.lembrados->value(chave);
    });
}

namespace {
bool soMascara(const QString& x)
{
    for (QChar c : x)
        if (c != QLatin1Char(' ') && c != QLatin1Char('/'))
            return false;
    return true;
}
}  // namespace

Tx dataEdit(QString EscolhasEtiqueta::*edit)
{
    return Tx([edit](const Rotulo& r) {
        const QString& x = r.esc.*edit;
        if (soMascara(x))
            return QString();
        const QDate d = QDate::fromString(x.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw UserError(QStringLiteral("'%1' não é uma data válida").arg(x));
        return d.toString(QStringLiteral("dd/MM/yy"));
    });
}
Cd dataPreenchida(QString EscolhasEtiqueta::*edit)
{
    return Cd([edit](const Rotulo& r) { return !soMascara(r.esc.*edit); });
}

Tx porPlano(std::initializer_list<LinhaPlano> linhas, Tx outro)
{
    std::vector<LinhaPlano> tabela(linhas);
    return Tx([tabela, outro](const Rotulo& r) {
        for (const LinhaPlano& l : tabela)
            for (int p : l.planos)
                if (p == r.esc.edtPlanoPagamento)
                    return l.texto(r);
        return outro(r);
    });
}

Tx formSeNaoNenhum()
{
    return formSe(" ");
}

Tx formSe(const char* sep)
{
    const QString s = QString::fromUtf8(sep);
    return Tx([s](const Rotulo& r) {
        return r.esc.edtFormaPagamento == QLatin1String("NENHUM") ? QString() : s + r.esc.edtFormaPagamento;
    });
}

Cd lenIn(const Tx& t, std::initializer_list<int> lens)
{
    std::vector<int> l(lens);
    return Cd([t, l](const Rotulo& r) { return std::find(l.begin(), l.end(), int(t(r).size())) != l.end(); });
}
Cd lenBetween(const Tx& t, int min, int max)
{
    return Cd([t, min, max](const Rotulo& r) {
        const int n = int(t(r).size());
        return n >= min && n <= max;
    });
}
Cd barcodesOn()
{
    return Cd([](const Rotulo& r) { return r.esc.edtBarras == QLatin1String("SIM"); });
}
Cd planIn(std::initializer_list<int> plans)
{
    std::vector<int> p(plans);
    return Cd([p](const Rotulo& r) { return std::find(p.begin(), p.end(), r.esc.edtPlanoPagamento) != p.end(); });
}

Cd formIndexIn(std::initializer_list<int> indexes)
{
    std::vector<int> p(indexes);
    return Cd([p](const Rotulo& r) { return std::find(p.begin(), p.end(), r.esc.edtFormaPagamentoIndex) != p.end(); });
}
Cd intMaior(const char* campo, int valor)
{
    return Cd([campo, valor](const Rotulo& r) { return r.inteiro(campo) > valor; });
}
Cd naoVazio(const Tx& t)
{
    return Cd([t](const Rotulo& r) { return !t(r).isEmpty(); });
}
Cd operator||(const Cd& a, const Cd& b)
{
    return Cd([a, b](const Rotulo& r) { return a(r) || b(r); });
}
Tx porForma(std::initializer_list<LinhaForma> linhas, Tx outro)
{
    std::vector<LinhaForma> tabela(linhas);
    return Tx([tabela, outro](const Rotulo& r) {
        for (const LinhaForma& l : tabela)
            for (int f : l.formas)
                if (f == r.esc.edtFormaPagamentoIndex)
                    return l.texto(r);
        return outro(r);
    });
}

// --- elements ---

Elemento T(int fonte, int multH, int multV, double v, double h, Tx conteudo)
{
    return {.tipo = Elemento::Tipo::Texto, .fonte = fonte, .multH = multH, .multV = multV, .v = v, .h = h,
            .conteudo = std::move(conteudo)};
}

Elemento B(const char* tipo, int larga, int estreita, double altura, double v, double h, TVIRuETQBarraExibeCodigo exibe,
           Tx conteudo)
{
    Elemento e = B(barCODE128, larga, estreita, altura, v, h, exibe, std::move(conteudo));
    e.tipoBarras = QString::fromLatin1(tipo);
    return e;
}

Elemento B(TVIRuTipoCodBarra tipo, int larga, int estreita, double altura, double v, double h,
           TVIRuETQBarraExibeCodigo exibe, Tx conteudo)
{
    return {.tipo = Elemento::Tipo::Barras, .v = v, .h = h, .barra = tipo, .larga = larga, .estreita = estreita,
            .altura = altura, .exibe = exibe, .conteudo = std::move(conteudo)};
}

Elemento L(double largura, double altura, double v, double h)
{
    return {.tipo = Elemento::Tipo::Linha, .v = v, .h = h, .altura = altura, .largura = largura};
}

Elemento Q(int modulo, int erro, int tipo, double v, double h, Tx conteudo)
{
    return {.tipo = Elemento::Tipo::Qr, .v = v, .h = h, .larga = modulo, .estreita = erro, .valor = tipo,
            .conteudo = std::move(conteudo)};
}

Elemento temperatura(int valor)
{
    return {.tipo = Elemento::Tipo::Temperatura, .valor = valor};
}

Linhas::Linhas(std::initializer_list<Linhas> partes)
{
    for (const Linhas& p : partes)
        e.insert(e.end(), p.e.begin(), p.e.end());
}

Linhas casos(std::initializer_list<Caso> lista)
{
    Linhas out{};
    Cd anteriores;  // none of the earlier cases held
    for (const Caso& c : lista) {
        const Cd esta = c.se ? (anteriores ? anteriores && c.se : c.se) : anteriores;
        for (Elemento x : c.linhas.e) {
            x.condicao = x.condicao ? (esta ? esta && x.condicao : x.condicao) : esta;
            out.e.push_back(std::move(x));
        }
        if (c.se)
            anteriores = anteriores ? anteriores && !c.se : !c.se;
    }
    return out;
}

Linhas duasVezes(const Linhas& linhas, double dh)
{
    Linhas out = linhas;
    for (Elemento e : linhas.e) {
        e.h += dh;
        out.e.push_back(std::move(e));
    }
    return out;
}

Linhas emColunas(Linhas linhas, int mascara)
{
    for (Elemento& e : linhas.e)
        e.colunas = mascara;
    return linhas;
}

Layout umaPorVez(const char* nome, const char* rotina, int listas, Variante v, Desativa d)
{
    return Layout{.nome = QString::fromUtf8(nome), .rotina = QString::fromUtf8(rotina), .listas = listas,
                  .variante = v, .desativa = d};
}

Layout emLinhas(const char* nome, const char* rotina, int listas, int n, bool setupPorLinha)
{
    return Layout{.nome = QString::fromUtf8(nome), .rotina = QString::fromUtf8(rotina), .listas = listas,
                  .variante = Variante::V3, .porLinha = n, .setupPorLinha = setupPorLinha};
}

Linhas eanSemDigito(const char* tipo13, const char* tipo8, int larga, int estreita, double altura, double v, double h,
                    TVIRuETQBarraExibeCodigo exibe, Linhas senao)
{
    return casos({{lenIn(code(), {13}), B(tipo13, larga, estreita, altura, v, h, exibe, slice(code(), 1, 12))},
                  {lenIn(code(), {8}), B(tipo8, larga, estreita, altura, v, h, exibe, slice(code(), 1, 7))},
                  {{}, std::move(senao)}});
}

// --- running ---

EtqModelo modeloDaDll(const QString& edtDll)
{
    const QString d = edtDll.toUpper();
    if (d == QLatin1String("ETQPPLB"))
        return etqPplb;
    if (d == QLatin1String("ETQZPLII"))
        return etqZPLII;
    if (d == QLatin1String("ETQEPL2"))
        return etqEpl2;
    return etqPpla;
}

void ConfiguraImpressoraEtiqueta(const EscolhasEtiqueta& escolhas, LabelPrinter& impressora, int /*naoUsado*/)
{
    LabelSetup s;
    s.modelo = modeloDaDll(escolhas.edtDll);
    s.porta = escolhas.edtPorta;
    s.avanco = 600;
    s.resolucao = 203;
    s.temperatura = 15;
    s.velocidade = -1;
    s.unidade = EtqUnidade::Milimetros;
    s.limparMemoria = true;
    impressora.configura(s);
}

namespace {

class Execucao {
public:
    Execucao(const Layout& l, const EscolhasEtiqueta& e, Dataset& itens, LabelPrinter& p)
        : m_layout(l), m_esc(e), m_itens(itens), m_imp(p)
    {
    }

    void run()
    {
        if (m_layout.nadaSemRamo && !ramoDe(modeloDaDll(m_esc.edtDll)))
            return;
        switch (m_layout.variante) {
        case Variante::V1: v1(); break;
        case Variante::V2: v2(); break;
        case Variante::V3: v3(); break;
        case Variante::V4: v4(); break;
        case Variante::V5: v5(); break;
        }
    }

private:
    void setup() { ConfiguraImpressoraEtiqueta(m_esc, m_imp); }

    // The item's preparation: the plan check and the dates, before anything of it is drawn.
    void prepara(const Rotulo& r)
    {
        if (m_layout.checaPlano && m_esc.edtPlanoPagamento == -1) {
            MostraMensagem(QStringLiteral("Selecione um Plano de Pagamento"), MsgKind::Informacao);
            throw Interrompido{};
        }
        if (m_layout.formataDatas) {
            dataFormatada(m_esc.edtDataFab, {});
            dataFormatada(m_esc.edtDataVal, {});
        }
        (void)r;
    }

    const Ramo* ramo() const { return ramoDe(m_imp.Modelo()); }
    const Ramo* ramoDe(EtqModelo modelo) const
    {
        const int bit = 1 << int(modelo);
        for (const Ramo& r : m_layout.ramos)
            if (r.linguagens & bit)
                return &r;
        return nullptr;
    }

    // Draws column `col` (0-based) of the label; false when the language has no branch.
    bool desenha(const Rotulo& r, int col)
    {
        if ((m_layout.iniciar & (1 << col)) && !m_imp.EtqInicializada())
            m_imp.IniciarEtiqueta();
        const Ramo* ramo = this->ramo();
        if (!ramo)
            return false;
        if (ramo->configuraDeNovo)
            setup();
        if ((ramo->iniciar & (1 << col)) && !m_imp.EtqInicializada())
            m_imp.IniciarEtiqueta();
        for (const Elemento& e : ramo->linhas.e) {
            if (!(e.colunas & (1 << col)) || !e.condicao(r))
                continue;
            const double h = e.hPor         ? e.hPor(r)
                             : e.hColunas ? (*e.hColunas)[size_t(col)]
                                          : e.h + ramo->desloc[size_t(col)];
            const double v = e.vColunas ? (*e.vColunas)[size_t(col)] : e.v;
            emite(e, r, v, h);
        }
        return true;
    }

    void emite(const Elemento& e, const Rotulo& r, double v, double h)
    {
        switch (e.tipo) {
        case Elemento::Tipo::Texto:
            m_imp.ImprimirTexto(e.orientacao, e.fonte, e.multH, e.multV, v, h, e.conteudo(r), 0, e.reverso);
            break;
        case Elemento::Tipo::Barras:
            if (e.tipoBarras.isEmpty())
                m_imp.ImprimirBarras(e.orientacao, e.barra, e.larga, e.estreita, v, h, e.conteudo(r), e.altura, e.exibe);
            else
                m_imp.ImprimirBarras(e.orientacao, e.tipoBarras, QString::number(e.larga), QString::number(e.estreita), v,
                                     h, e.conteudo(r), e.altura, e.exibe);
            break;
        case Elemento::Tipo::Qr:
            m_imp.ImprimirQRCode(v, h, e.conteudo(r), e.larga, e.estreita, e.valor);
            break;
        case Elemento::Tipo::Linha:
            m_imp.ImprimirLinha(v, h, e.largura, e.altura);
            break;
        case Elemento::Tipo::Temperatura:
            m_imp.setTemperatura(e.valor);
            break;
        }
    }

    // Draws and prints one label; a language without a branch still gets the print unless the
    // print belongs to the branches.
    void etiqueta(const Rotulo& r, int copias, int avanco)
    {
        const bool desenhou = desenha(r, 0);
        if (desenhou || !m_layout.impressaoNoRamo)
            m_imp.Imprimir(copias, avanco);
    }

    void v1()
    {
        for (m_itens.first(); !m_itens.eof(); m_itens.next()) {
            Rotulo r{m_itens, m_esc};
            r.lembrados = &m_lembrados;
            prepara(r);
            setup();
            etiqueta(r, r.inteiro("PRO_QTDE"), m_layout.avanco);
            if (m_layout.desativa == Desativa::Item)
                m_imp.Desativar();
        }
        if (m_layout.desativa == Desativa::Fim)
            m_imp.Desativar();
    }

    // Walks the list: the item's preparation, then `cadaEtiqueta` for each of its qty copies
    // and, with volumes, for each volume of a copy (PRO_ETIQ, 1 when it is 0).
    template <typename F>
    void porEtiqueta(bool comVolumes, F&& cadaEtiqueta, const std::function<void()>& fimDoItem = {})
    {
        for (m_itens.first(); !m_itens.eof(); m_itens.next()) {
            Rotulo r{m_itens, m_esc};
            r.lembrados = &m_lembrados;
            prepara(r);
            if (m_layout.modeloPorItem) {
                if (m_esc.edtDllIndex == 2)
                    m_imp.setModelo(etqPplb);
                else if (m_esc.edtDllIndex == 1)
                    m_imp.setModelo(etqPpla);
            }
            const int etiq = r.inteiro("PRO_ETIQ");
            const int volumes = comVolumes ? (etiq == 0 ? 1 : etiq) : 1;
            for (int k = 0, qty = r.inteiro("PRO_QTDE"); k < qty; ++k) {
                for (int v = 1; v <= volumes; ++v) {
                    r.volume = v;
                    cadaEtiqueta(r);
                }
            }
            if (fimDoItem)
                fimDoItem();
        }
    }

    void v2()
    {
        porEtiqueta(false, [this](const Rotulo& r) {
            setup();
            etiqueta(r, 1, m_layout.avanco);
            if (m_layout.desativa == Desativa::Etiqueta || m_layout.desativa == Desativa::EtiquetaEItem)
                m_imp.Desativar();
        }, [this] {
            if (m_layout.desativa == Desativa::EtiquetaEItem)
                m_imp.Desativar();
        });
    }

    void v3()
    {
        const int n = m_layout.porLinha;
        int coluna = 1;  // runs on across copies and items
        auto imprimeLinha = [this](std::optional<int> temperatura, int avanco) {
            if (temperatura)
                m_imp.setTemperatura(*temperatura);
            m_imp.Imprimir(1, avanco);
        };
        porEtiqueta(m_layout.volumesPorCopia, [&](const Rotulo& r) {
            if (!m_layout.setupPorLinha || coluna == 1)
                setup();
            if (!desenha(r, coluna - 1) && m_layout.impressaoNoRamo)
                return;
            if (++coluna > n) {
                imprimeLinha(m_layout.temperaturaLinha, m_layout.avancoDoComponente ? m_imp.Avanco() : m_layout.avanco);
                if (m_layout.desativa == Desativa::Linha)
                    m_imp.Desativar();
                coluna = 1;
            }
        });
        if (coluna > 1) {
            imprimeLinha(m_layout.temperaturaFim ? m_layout.temperaturaFim : m_layout.temperaturaLinha, 600);
            if (m_layout.desativaLinhaParcial)
                m_imp.Desativar();
        }
    }

    void v4()
    {
        porEtiqueta(true, [this](const Rotulo& r) {
            setup();
            etiqueta(r, 1, 600);
        });
    }

    void v5()
    {
        for (m_itens.first(); !m_itens.eof(); m_itens.next()) {
            Rotulo r{m_itens, m_esc};
            r.lembrados = &m_lembrados;
            prepara(r);
            const int V = m_itens.fieldByName(QStringLiteral("PRO_VOLUMES")).isNull() ? 1 : r.inteiro("PRO_VOLUMES");
            r.volumes = V;
            int vc = 1;
            const qint64 total = qint64(V) * r.inteiro("PRO_QTDE");
            for (qint64 i = 1; i <= total; ++i) {
                if (!(vc > 1 && vc <= V)) {
                    if (i > V && vc > 1)
                        vc = 1;
                    else if (V == 1)
                        vc = 0;
                }
                r.volume = vc;
                setup();
                etiqueta(r, 1, 600);
                m_imp.Desativar();
                ++vc;
            }
        }
    }

    const Layout& m_layout;
    const EscolhasEtiqueta& m_esc;
    Dataset& m_itens;
    LabelPrinter& m_imp;
    QHash<QString, QString> m_lembrados;
};

}  // namespace

void executa(const Layout& layout, const EscolhasEtiqueta& escolhas, Dataset& itens, LabelPrinter& impressora)
{
    Execucao(layout, escolhas, itens, impressora).run();
}

}  // namespace etq
