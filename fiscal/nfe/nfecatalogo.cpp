#include "fiscal/nfe/nfecatalogo.h"

#include "fiscal/dfe/chaveacesso.h"
#include "fiscal/dfe/fscauxiliar.h"
#include "fiscal/dfe/fscvalidador.h"
#include "fiscal/dfe/vizadaruzudoveziv.h"

#include "core/texts.h"

namespace {

constexpr auto S = TfscTipoCampo::tcStr;
constexpr auto I = TfscTipoCampo::tcInt;
constexpr auto E = TfscTipoCampo::tcEsp;
constexpr auto D = TfscTipoCampo::tcDat;
constexpr auto H = TfscTipoCampo::tcHor;
constexpr auto D2 = TfscTipoCampo::tcDe2;
constexpr auto D3 = TfscTipoCampo::tcDe3;
constexpr auto D4 = TfscTipoCampo::tcDe4;
constexpr auto D10 = TfscTipoCampo::tcDe10;
constexpr int O1 = 1;
constexpr int O0 = 0;
constexpr int ON = kOcorrenciaNFe;
constexpr auto Taxa = FormaCampo::Taxa;
constexpr auto Unit = FormaCampo::Unitario;
constexpr auto Grupo = FormaCampo::Grupo;
constexpr auto DocCPF = FormaCampo::CNPJCPF;
constexpr auto DocSemZeros = FormaCampo::CNPJCPFSemZeros;

template <class T>
QVariant vv(const T& x) { return QVariant::fromValue(x); }
QVariant vv(const QVariant& x) { return x; }

// Field value, condition and check of a catalogue row, over the row's group `g` and the run `c`.
#define V(expr) VL(expr, expr)
// A value written from `expr` and read back into the model's field `alvo`.
#define VL(expr, alvo)                                                                                            \
    [](const G& g, const ContextoNFe& c) -> QVariant { (void)g; (void)c; return vv(expr); },                     \
    [](G& g, const QString& texto, const ContextoNFe& c) { (void)c; LerValor(alvo, texto); }
#define Q(expr) [](const G& g, const ContextoNFe& c) -> bool { (void)g; (void)c; return (expr); }
#define A(expr) [](const G& g, const ContextoNFe& c) -> QString { (void)g; (void)c; return (expr); }
#define SEM nullptr

const QString& invalido()
{
    static const QString k = QStringLiteral("Conteúdo inválido");
    return k;
}
QString seFalso(bool ok) { return ok ? QString() : invalido(); }

QString digitos(const QString& s) { return SomenteNumeros(s); }
QString ieOuIsento(const QString& ie) { return ie.trimmed() == QLatin1String("ISENTO") ? ie : digitos(ie); }
bool contingencia(const TIde& i) { return i.dhCont.isValid() || !i.xJust.isEmpty(); }
QString uf(const ContextoNFe& c) { return SiglaUFPorCodigo(c.nfe->Ide.cUF); }
bool homologacao(const ContextoNFe& c) { return c.comoNoXml && c.nfe->Ide.tpAmb == TfscTipoAmbiente::taHomologacao; }
bool estrangeiro(const TDest& d)
{
    return !d.idEstrangeiro.isEmpty() || (d.EnderDest.cPais != 0 && d.EnderDest.cPais != 1058);
}

QString alertaGTIN(const QString& gtin)
{
    if (gtin.isEmpty() || gtin == QLatin1String("SEM GTIN"))
        return {};
    if (!SomenteDigitos(gtin))
        return QStringLiteral("Código GTIN inválido, o código GTIN deve conter somente números.");
    const int n = int(gtin.size());
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return QStringLiteral("Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.");
    return GTINValido(gtin) ? QString() : QStringLiteral("Código GTIN inválido.");
}

bool ehGLP(const TComb& g) { return g.cProdANP == 210203001; }
const Currency kCem(100);

} // namespace

namespace {

[[noreturn]] void conteudoInvalido(const QString& texto)
{
    throw EVIRuException(QStringLiteral("Conteúdo inválido: ") + texto);
}

int digitosEm(const QString& t, int inicio, int tamanho)
{
    int n = 0;
    for (int i = inicio; i < inicio + tamanho; ++i) {
        if (i >= t.size() || !t.at(i).isDigit() || t.at(i).unicode() > 127)
            conteudoInvalido(t);
        n = n * 10 + (t.at(i).unicode() - '0');
    }
    return n;
}

} // namespace

void LerValor(QString& alvo, const QString& texto) { alvo = texto; }

void LerValor(int& alvo, const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = true;
    alvo = t.isEmpty() ? 0 : t.toInt(&ok);
    if (!ok)
        conteudoInvalido(texto);
}

void LerValor(double& alvo, const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = true;
    alvo = t.isEmpty() ? 0 : t.toDouble(&ok);
    if (!ok)
        conteudoInvalido(texto);
}

void LerValor(Decimal& alvo, const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        alvo = Decimal();
        return;
    }
    const std::optional<Decimal> d = Decimal::parse(t, QLatin1Char('.'));
    if (!d)
        conteudoInvalido(texto);
    alvo = *d;
}

void LerValor(Currency& alvo, const QString& texto)
{
    Decimal d;
    LerValor(d, texto);
    try {
        alvo = d.toCurrency();
    } catch (const std::exception&) {
        conteudoInvalido(texto);
    }
}

void LerValor(QDateTime& alvo, const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        alvo = QDateTime();
        return;
    }
    QDate data(1899, 12, 30);
    int resto = 0;
    if (t.size() >= 10 && t.at(4) == u'-' && t.at(7) == u'-') {
        data = QDate(digitosEm(t, 0, 4), digitosEm(t, 5, 2), digitosEm(t, 8, 2));
        if (!data.isValid())
            conteudoInvalido(texto);
        if (t.size() == 10) {
            alvo = QDateTime(data, QTime(0, 0));
            return;
        }
        if (t.at(10) != u'T' && t.at(10) != u' ')
            conteudoInvalido(texto);
        resto = 11;
    }
    // hh:mm:ss, and whatever follows (fractions, the UTC offset) is left out.
    if (t.size() < resto + 8 || t.at(resto + 2) != u':' || t.at(resto + 5) != u':')
        conteudoInvalido(texto);
    const QTime hora(digitosEm(t, resto, 2), digitosEm(t, resto + 3, 2), digitosEm(t, resto + 6, 2));
    if (!hora.isValid())
        conteudoInvalido(texto);
    alvo = QDateTime(data, hora);
}

#define DZ_NFE_DEFINE_LER(E, F)                                                                                   \
    void LerValor(E& alvo, const QString& texto)                                                                  \
    {                                                                                                             \
        bool ok = false;                                                                                          \
        alvo = F(ok, texto.trimmed());                                                                            \
    }
DZ_NFE_CODIGOS(DZ_NFE_DEFINE_LER)
#undef DZ_NFE_DEFINE_LER

void LerValor(TtpGuia& alvo, const QString& texto) { alvo = TextoParaTpGuia(texto.trimmed()); }
void LerValor(TindMultaJuros& alvo, const QString& texto) { alvo = TextoParaIndMultaJuros(texto.trimmed()); }
void LerValor(TtpCompraGov& alvo, const QString& texto) { alvo = TextoParaTpCompraGov(texto.trimmed()); }
void LerValor(TindPerecimento& alvo, const QString& texto) { alvo = TextoParaIndPerecimento(texto.trimmed()); }

QVariant ValorDecimal(const Decimal& d) { return d.toString(); }
QVariant ValorData(const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); }

CatalogoNFe<TIde> CatalogoIde()
{
    using G = TIde;
    static const CampoNFe<G> k[] = {
        {"B02", "cUF", I, 2, 2, O1, "Código IBGE da UF", V(g.cUF), 0, 0, SEM, A(seFalso(CodigoUFValido(g.cUF)))},
        {"B03", "cNF", S, 8, 8, O1, "Código do Documento Fiscal", VL(c.chave.mid(35, 8), g.cNF)},
        {"B04", "natOp", S, 1, 60, O1, "Descrição da Natureza da Operação", V(g.natOp)},
        {"B05", "indPag", S, 1, 1, O1, "Indicador da forma de pagamento", VL(IndPagParaTexto(g.indPag), g.indPag), 0, 4},
        {"B06", "mod", I, 2, 2, O1, "Modelo do Documento Fiscal", V(g.modelo)},
        {"B07", "serie", I, 1, 3, O1, "Série do Documento Fiscal", V(g.serie)},
        {"B08", "nNF", I, 1, 9, O1, "Numero do Documento Fiscal", V(g.nNF)},
        {"B09", "dEmi", D, 10, 10, O1, "Data de emissão", VL(ValorData(g.dEmi), g.dEmi), 0, 3},
        {"B10", "dSaiEnt", D, 10, 10, O0, "Data de saída ou entrada da mercadoria/produto", VL(ValorData(g.dSaiEnt), g.dSaiEnt), 0, 3},
        {"B10a", "hSaiEnt", H, 8, 8, O0, "Hora de saída ou entrada da mercadoria/produto", VL(ValorData(g.hSaiEnt), g.hSaiEnt), 0, 3,
         Q(g.dSaiEnt.isValid())},
        {"B09", "dhEmi", S, 25, 25, O1, "Data de emissão", VL(DataHoraNFe(g.dEmi, uf(c)), g.dEmi), 3},
        {"B10", "dhSaiEnt", S, 25, 25, O0, "Data de saída ou entrada da mercadoria/produto",
         VL(DataHoraNFe(g.dSaiEnt, uf(c)), g.dSaiEnt), 3, 0, Q(c.modelo == 55 && g.dSaiEnt.isValid())},
        {"B11", "tpNF", S, 1, 1, O1, "Tipo do Documento Fiscal", VL(TpNFParaTexto(g.tpNF), g.tpNF)},
        {"B11a", "idDest", S, 1, 1, O1, "Destino da Operação", VL(IdDestParaTexto(g.idDest), g.idDest), 3},
        {"B12", "cMunFG", I, 7, 7, O1, "Código do Município FG", V(g.cMunFG), 0, 0, SEM,
         A(seFalso(CodigoMunicipioValido(g.cMunFG)))},
        {"B12a", "NFref", S, 0, 0, O0, "", SEM, SEM, 0, 3, SEM, SEM, Grupo},
        {"B21", "tpImp", S, 1, 1, O1, "Formato de Impressão do Documento Auxiliar", VL(TpImpParaTexto(g.tpImp), g.tpImp)},
        {"B22", "tpEmis", S, 1, 1, O1, "Tipo de Emissão", VL(TpEmisParaTexto(g.tpEmis), g.tpEmis)},
        {"B23", "cDV", I, 1, 1, O1, "Digito Verificador", V(g.cDV)},
        {"B24", "tpAmb", S, 1, 1, O1, "Identificação do Ambiente", VL(TpAmbParaTexto(g.tpAmb), g.tpAmb)},
        {"B25", "finNFe", S, 1, 1, O1, "Finalidade de emissão da NFe", VL(FinNFeParaTexto(g.finNFe), g.finNFe)},
        {"B25a", "indFinal", S, 1, 1, O1, "Indicador de Operação com Consumidor Final", VL(IndFinalParaTexto(g.indFinal), g.indFinal), 3},
        {"B25b", "indPres", S, 1, 1, O1, "Indicador de Presença do Consumidor Final", VL(IndPresParaTexto(g.indPres), g.indPres), 3},
        {"B25b", "indIntermed", S, 1, 1, O0, "Indicador de Intermediador/marketplace", VL(IndIntermedParaTexto(g.indIntermed), g.indIntermed), 4},
        {"B26", "procEmi", S, 1, 1, O1, "Processo de emissão do DF-e", VL(ProcEmiParaTexto(g.procEmi), g.procEmi)},
        {"B27", "verProc", S, 1, 20, O1, "Versão do processo de emissão", V(g.verProc)},
        {"B28", "dhCont", S, 19, 19, O1, "Data e Hora da entrada em contingência", VL(DataHoraNFe(g.dhCont, uf(c), false), g.dhCont), 0, 3,
         Q(contingencia(g))},
        {"B28", "dhCont", S, 25, 25, O1, "Data e Hora da entrada em contingência", VL(DataHoraNFe(g.dhCont, uf(c)), g.dhCont), 3, 0,
         Q(contingencia(g))},
        {"B29", "xJust", S, 1, 256, O1, "Justificativa da entrada em contingência", V(g.xJust), 0, 0, Q(contingencia(g))},
        {"B12a", "NFref", S, 0, 0, O0, "", SEM, SEM, 3, 0, SEM, SEM, Grupo},
    };
    return k;
}

CatalogoNFe<TRefNF> CatalogoRefNF()
{
    using G = TRefNF;
    static const CampoNFe<G> k[] = {
        {"B15", "cUF", I, 2, 2, O1, "Código IBGE da UF", V(g.cUF), 0, 0, SEM, A(seFalso(CodigoUFValido(g.cUF)))},
        {"B16", "AAMM", E, 4, 4, O1, "Ano e Mês", V(g.AAMM), 0, 0, SEM,
         A(AAMMValido(g.AAMM) ? QString() : QStringLiteral("Periodo inválido"))},
        {"B17", "CNPJ", S, 14, 14, O1, "CNPJ(MF)", V(g.CNPJ), 0, 0, SEM, SEM, FormaCampo::CNPJ},
        {"B18", "mod", I, 2, 2, O1, "Modelo do Documento Fiscal", V(g.modelo), 0, 0, SEM,
         A(ModeloRefNFValido(g.modelo, c.versao) ? QString() : QStringLiteral("Modelo de documento inválido"))},
        {"B19", "serie", I, 1, 3, O1, "Série do Documento Fiscal", V(g.serie)},
        {"B20", "nNF", I, 1, 9, O1, "Numero do Documento Fiscal", V(g.nNF)},
    };
    return k;
}

CatalogoNFe<TRefNFP> CatalogoRefNFP()
{
    using G = TRefNFP;
    static const CampoNFe<G> k[] = {
        {"B20b", "cUF", I, 2, 2, O1, "Código IBGE da UF", V(g.cUF), 0, 0, SEM, A(seFalso(CodigoUFValido(g.cUF)))},
        {"B20c", "AAMM", E, 4, 4, O1, "Ano e Mês", V(g.AAMM), 0, 0, SEM,
         A(AAMMValido(g.AAMM) ? QString() : QStringLiteral("Periodo inválido"))},
        {"B20d/B20e", "CNPJ", S, 0, 14, O1, "", V(g.CNPJCPF), 0, 0, SEM, SEM, DocCPF},
        {"B20f", "IE", S, 1, 14, O1, "Inscrição Estadual", V(g.IE)},
        {"B20f", "mod", I, 2, 2, O1, "Modelo do Documento Fiscal", V(g.modelo)},
        {"B20g", "serie", I, 1, 3, O1, "Série do Documento Fiscal", V(g.serie)},
        {"B20h", "nNF", I, 1, 9, O1, "Numero do Documento Fiscal", V(g.nNF)},
    };
    return k;
}

CatalogoNFe<TRefECF> CatalogoRefECF()
{
    using G = TRefECF;
    static const CampoNFe<G> k[] = {
        {"B20k", "mod", S, 2, 2, O1, "Modelo do Documento Fiscal", VL(ECFModRefParaTexto(g.modelo), g.modelo)},
        {"B20l", "nECF", I, 3, 3, O1, "Número de ordem seqüencial do ECF", V(g.nECF)},
        {"B20m", "nCOO", I, 6, 6, O1, "Número do Contador de Ordem de Operação - COO", V(g.nCOO)},
    };
    return k;
}

CatalogoNFe<TEmit> CatalogoEmit()
{
    using G = TEmit;
    static const CampoNFe<G> k[] = {
        {"C02/C02a", "CNPJ", S, 0, 14, O1, "", V(g.CNPJCPF), 0, 0, SEM, SEM, DocCPF},
        {"C03", "xNome", S, 2, 60, O1, "Razão social ou Nome", V(g.xNome)},
        {"C04", "xFant", S, 1, 60, O0, "Nome fantasia", V(g.xFant)},
        {"C05", "enderEmit", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"C17", "IE", S, 0, 14, O1, "Inscrição Estadual", VL(ieOuIsento(g.IE), g.IE)},
        {"C18", "IEST", S, 2, 14, O0, "Inscrição Estadual do Substituto tributário", V(g.IEST)},
        {"C19", "IM", S, 1, 15, O0, "Inscrição Municipal", V(g.IM)},
        {"C20", "CNAE", S, 7, 7, O0, "Classificação Nacional de Atividades Econômicas", V(g.CNAE), 0, 0, Q(!g.IM.isEmpty())},
        {"C21", "CRT", S, 1, 1, O1, "Código de Regime Tributário", VL(CRTParaTexto(g.CRT), g.CRT), 2},
    };
    return k;
}

CatalogoNFe<TEndereco> CatalogoEnderEmit()
{
    using G = TEndereco;
    static const CampoNFe<G> k[] = {
        {"C06", "xLgr", S, 2, 60, O1, "Logradouro", V(g.xLgr)},
        {"C07", "nro", S, 1, 60, O1, "Número do Logradouro", V(g.nro)},
        {"C08", "xCpl", S, 1, 60, O0, "Complemento", V(g.xCpl)},
        {"C09", "xBairro", S, 2, 60, O1, "Bairro", V(g.xBairro)},
        {"C10", "cMun", I, 1, 7, O1, "Código IBGE do município", V(g.cMun), 0, 0, SEM, A(seFalso(CodigoMunicipioValido(g.cMun)))},
        {"C11", "xMun", S, 2, 60, O1, "Nome do município", V(g.xMun)},
        {"C12", "UF", S, 2, 2, O1, "Sigla da UF", V(g.UF), 0, 0, SEM, A(seFalso(SiglaUFValida(g.UF)))},
        {"C13", "CEP", I, 8, 8, O1, "CEP", V(g.CEP)},
        {"C14", "cPais", I, 4, 4, O0, "Código do País", VL(1058, g.cPais)},
        {"C15", "xPais", S, 1, 60, O0, "Nome do País", V(g.xPais)},
        {"C16", "fone", S, 6, 14, O0, "Telefone", VL(digitos(g.fone), g.fone)},
    };
    return k;
}

CatalogoNFe<TAvulsa> CatalogoAvulsa()
{
    using G = TAvulsa;
    static const CampoNFe<G> k[] = {
        {"D02", "CNPJ", S, 14, 14, O1, "CNPJ(MF)", V(g.CNPJ)},
        {"D03", "xOrgao", S, 1, 60, O1, "Orgão emitente", V(g.xOrgao)},
        {"D04", "matr", S, 1, 60, O1, "Matrícula do agente", V(g.matr)},
        {"D05", "xAgente", S, 1, 60, O1, "Nome do agente", V(g.xAgente)},
        {"D06", "fone", S, 6, 14, O0, "Telefone", VL(digitos(g.fone), g.fone)},
        {"D07", "UF", S, 2, 2, O1, "Sigla da UF", V(g.UF), 0, 0, SEM, A(seFalso(SiglaUFValida(g.UF)))},
        {"D08", "nDAR", S, 1, 60, O0, "Número do Documento Arrecadação de Receita", V(g.nDAR)},
        {"D09", "dEmi", D, 10, 10, O0, "Data de emissão", VL(ValorData(g.dEmi), g.dEmi)},
        {"D10", "vDAR", D2, 1, 15, O0, "Valor total constante no Documento de arrecadação de Receita", V(g.vDAR)},
        {"D11", "repEmi", S, 1, 60, O1, "Repartição Fiscal emitente", V(g.repEmi)},
        {"D12", "dPag", D, 10, 10, O0, "Data de pagamento do Documento de Arrecadação", VL(ValorData(g.dPag), g.dPag)},
    };
    return k;
}

CatalogoNFe<TDest> CatalogoDest()
{
    using G = TDest;
    static const CampoNFe<G> k[] = {
        {"E02/E03", "CNPJ", S, 0, 14, ON, "", V(g.CNPJCPF), 0, 0, Q(c.versao < 3 || !estrangeiro(g)), SEM, DocCPF},
        {"E03a", "idEstrangeiro", S, 0, 20, O1, "Documento de Identificação do Estrangeiro", V(g.idEstrangeiro), 3, 0,
         Q(estrangeiro(g))},
        {"E04", "xNome", S, 2, 60, ON, "Razão social ou Nome",
         VL(homologacao(c) ? QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL") : g.xNome, g.xNome)},
        {"E05", "enderDest", S, 0, 0, O0, "", SEM, SEM, 0, 0, Q(c.modelo == 55 || !g.EnderDest.xLgr.isEmpty()), SEM, Grupo},
        {"E16a", "indIEDest", S, 1, 1, O1, "Indicador da IE do Destinatário", VL(IndIEDestParaTexto(g.indIEDest), g.indIEDest), 3.1},
        {"E17", "IE", S, 0, 14, O1, "Inscrição Estadual", VL(ieOuIsento(g.IE), g.IE), 0, 0,
         Q(g.indIEDest != TfscindIEDest::inIsento && (!g.IE.isEmpty() || c.versao < 3)
           && !(c.modelo == 65 && !g.IE.isEmpty() && g.IE.trimmed().isEmpty()))},
        {"E18", "ISUF", S, 8, 9, O0, "Inscrição na SUFRAMA", V(g.ISUF)},
        {"E18a", "IM", S, 1, 15, O0, "Inscrição Municipal", V(g.IM)},
        {"E19", "email", S, 1, 60, O0, "Endereço de E-mail", V(g.Email)},
    };
    return k;
}

CatalogoNFe<TEndereco> CatalogoEnderDest()
{
    using G = TEndereco;
    static const CampoNFe<G> k[] = {
        {"E06", "xLgr", S, 2, 60, O1, "Logradouro", V(g.xLgr)},
        {"E07", "nro", S, 1, 60, O1, "Número do Logradouro", V(g.nro)},
        {"E08", "xCpl", S, 1, 60, O0, "Complemento", V(g.xCpl)},
        {"E09", "xBairro", S, 1, 60, O1, "Bairro", V(g.xBairro)},
        {"E10", "cMun", I, 1, 7, O1, "Código IBGE do município", V(g.cMun), 0, 0, SEM, A(seFalso(CodigoMunicipioValido(g.cMun)))},
        {"E11", "xMun", S, 2, 60, O1, "Nome do município", V(g.xMun)},
        {"E12", "UF", S, 2, 2, O1, "Sigla da UF", V(g.UF), 0, 0, SEM, A(seFalso(SiglaUFValida(g.UF)))},
        {"E13", "CEP", I, 8, 8, O0, "CEP", V(g.CEP)},
        {"E14", "cPais", I, 2, 4, O0, "Código do País", V(g.cPais), 0, 0, SEM,
         A(seFalso(g.cPais <= 0 || CodigoPaisValido(g.cPais) == 1))},
        {"E15", "xPais", S, 2, 60, O0, "Nome do País", V(g.xPais)},
        {"E16", "fone", S, 6, 14, O0, "Telefone", VL(digitos(g.fone), g.fone)},
    };
    return k;
}

// retirada (F) and entrega (G) share their fields.
#define DZ_CATALOGO_LOCAL(L)                                                                                   \
    {L "02/" L "02a", "CNPJ", S, 0, 14, O1, "", V(g.CNPJCPF), 0, 0, SEM, SEM, DocSemZeros},                      \
    {L "02b", "xNome", S, 2, 60, O0, "Razão social ou Nome", V(g.xNome)},                                       \
    {L "03", "xLgr", S, 2, 60, O1, "Logradouro", V(g.xLgr)},                                                    \
    {L "04", "nro", S, 1, 60, O1, "Número do Logradouro", V(g.nro)},                                            \
    {L "05", "xCpl", S, 1, 60, O0, "Complemento", V(g.xCpl)},                                                   \
    {L "06", "xBairro", S, 1, 60, O1, "Bairro", V(g.xBairro)},                                                  \
    {L "07", "cMun", I, 1, 7, O1, "Código IBGE do município", V(g.cMun), 0, 0, SEM,                             \
     A(seFalso(CodigoMunicipioValido(g.cMun)))},                                                                \
    {L "08", "xMun", S, 2, 60, O1, "Nome do município", V(g.xMun)},                                             \
    {L "09", "UF", S, 2, 2, O1, "Sigla da UF", V(g.UF), 0, 0, SEM, A(seFalso(SiglaUFValida(g.UF)))},             \
    {L "10", "CEP", I, 8, 8, O0, "CEP", V(g.CEP)},                                                              \
    {L "11", "cPais", I, 2, 4, O0, "Código do País", V(g.cPais), 0, 0, SEM,                                      \
     A(seFalso(g.cPais <= 0 || CodigoPaisValido(g.cPais) == 1))},                                               \
    {L "12", "xPais", S, 2, 60, O0, "Nome do País", V(g.xPais)},                                                \
    {L "13", "fone", S, 6, 14, O0, "Telefone", VL(digitos(g.fone), g.fone)},                                             \
    {L "14", "email", S, 1, 60, O0, "Endereço de E-mail", V(g.Email)},                                          \
    {L "15", "IE", S, 2, 14, O0, "Inscrição Estadual", VL(digitos(g.IE), g.IE), 0, 0, Q(g.IE != QLatin1String("ISENTO"))}, \
    {L "15", "IE", S, 0, 14, O1, "Inscrição Estadual", V(g.IE), 0, 0, Q(g.IE == QLatin1String("ISENTO"))}

CatalogoNFe<TLocal> CatalogoRetirada()
{
    using G = TLocal;
    static const CampoNFe<G> k[] = {DZ_CATALOGO_LOCAL("F")};
    return k;
}

CatalogoNFe<TLocal> CatalogoEntrega()
{
    using G = TLocal;
    static const CampoNFe<G> k[] = {DZ_CATALOGO_LOCAL("G")};
    return k;
}

CatalogoNFe<TProd> CatalogoProd()
{
    using G = TProd;
    static const CampoNFe<G> k[] = {
        {"I02", "cProd", S, 1, 60, O1, "Código do produto ou serviço", V(g.cProd)},
        {"I03", "cEAN", S, 0, 14, O1, "Código de Barra do Item", V(g.cEAN), 0, 0, SEM, A(alertaGTIN(g.cEAN))},
        {"I03a", "cBarra", S, 3, 30, O0, "Código de Barras próprio ou de terceiros", V(g.cBarra)},
        {"I04", "xProd", S, 1, 120, O1, "Descrição do Produto ou Serviço",
         VL(g.nItem == 1 && c.modelo == 65 && homologacao(c)
               ? QStringLiteral("NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
               : g.xProd,
            g.xProd)},
        {"I05", "NCM", S, 2, 8, O1, "Código NCM", V(g.NCM), 2, 0, SEM,
         A(seFalso(digitos(g.NCM).size() == 2 || digitos(g.NCM).size() == 8))},
        {"I05", "NCM", S, 2, 8, O0, "Código NCM", V(g.NCM), 0, 2, SEM,
         A(seFalso(digitos(g.NCM).size() == 2 || digitos(g.NCM).size() == 8))},
        {"I05a", "NVE", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"I05w", "CEST", S, 7, 7, O0, "Código Identificador da Substitução Tributária", VL(digitos(g.CEST), g.CEST), 0, 4},
        {"I05c", "CEST", S, 7, 7, O1, "Código Identificador da Substitução Tributária", VL(digitos(g.CEST), g.CEST), 4, 0,
         Q(!digitos(g.CEST).isEmpty())},
        {"I05d", "indEscala", S, 1, 1, O0, "Indicador de Escala de Produção", VL(IndEscalaParaTexto(g.indEscala), g.indEscala), 4, 0,
         Q(!digitos(g.CEST).isEmpty())},
        {"I05e", "CNPJFab", S, 14, 14, O0, "CNPJ do Fabricante da Mercadoria", V(g.CNPJFab), 4, 0,
         Q(!digitos(g.CEST).isEmpty())},
        {"I05f", "cBenef", S, 8, 10, O0, "Código de Benefício Fiscal na UF aplicado ao item", V(g.cBenef), 4},
        {"I05g", "gCred", S, 0, 0, O0, "", SEM, SEM, 4, 0, SEM, SEM, Grupo},
        {"I06", "EXTIPI", S, 2, 3, O0, "EX_TIPI", V(g.EXTIPI)},
        {"I08", "CFOP", E, 4, 4, O1, "CFOP", VL(digitos(g.CFOP), g.CFOP)},
        {"I09", "uCom", S, 1, 6, O1, "Unidade Comercial", V(g.uCom)},
        {"I10", "qCom", D4, 0, 15, O1, "Quantidade Comercial", V(g.qCom)},
        {"I10a", "vUnCom", D10, 0, 21, O1, "Valor Unitário de Comercialização", VL(ValorDecimal(g.vUnCom), g.vUnCom), 0, 0, SEM, SEM, Unit},
        {"I11", "vProd", D2, 0, 15, O1, "Valor Total Bruto dos Produtos ou Serviços", V(g.vProd)},
        {"I12", "cEANTrib", S, 0, 14, O1, "Código de Barra do Item Tributação", V(g.cEANTrib), 0, 0, SEM, A(alertaGTIN(g.cEANTrib))},
        {"I12a", "cBarraTrib", S, 3, 30, O0, "Código de Barras próprio ou de terceiros (Tributação)", V(g.cBarraTrib)},
        {"I13", "uTrib", S, 1, 6, O1, "Unidade Tributável", V(g.uTrib)},
        {"I14", "qTrib", D4, 0, 15, O1, "Quantidade Tributável", V(g.qTrib)},
        {"I14a", "vUnTrib", D10, 0, 21, O1, "Valor unitário de Tributação", VL(ValorDecimal(g.vUnTrib), g.vUnTrib), 0, 0, SEM, SEM, Unit},
        {"I15", "vFrete", D2, 0, 15, O0, "Valor Total do Frete", V(g.vFrete)},
        {"I16", "vSeg", D2, 0, 15, O0, "Valor Total do Seguro", V(g.vSeg)},
        {"I17", "vDesc", D2, 0, 15, O0, "Valor do desconto", V(g.vDesc)},
        {"I17a", "vOutro", D2, 0, 15, O0, "Outras Despesas Acessórias", V(g.vOutro)},
        {"I17b", "indTot", S, 1, 1, O1, "Indicador de soma no total da NFe", VL(IndTotParaTexto(g.IndTot), g.IndTot), 2},
        {"I18", "DI", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"I50", "detExport", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"I30", "xPed", S, 1, 15, O0, "Pedido", V(g.xPed)},
        {"I31", "nItemPed", S, 1, 6, O0, "Item do Pedido de Compra da DI – adição", VL(digitos(g.nItemPed), g.nItemPed)},
        {"I70", "nFCI", S, 36, 36, O0, "Número de Controle da FCI", V(g.nFCI)},
        {"I80", "rastro", S, 0, 0, O0, "", SEM, SEM, 4, 0, SEM, SEM, Grupo},
        {"J01", "veicProd", S, 0, 0, O0, "", SEM, SEM, 0, 0, Q(!g.veicProd.chassi.trimmed().isEmpty()), SEM, Grupo},
        {"K01", "med", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"L01", "arma", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"L01", "comb", S, 0, 0, O0, "", SEM, SEM, 0, 0, Q(g.comb.cProdANP > 0), SEM, Grupo},
        {"L109", "nRECOPI", S, 20, 20, O0, "Número do RECOPI", V(g.nRECOPI), 0, 0, SEM,
         A(seFalso(g.nRECOPI.trimmed().isEmpty() || NumeroRECOPIValido(g.nRECOPI)))},
    };
    return k;
}

CatalogoNFe<TCredPresumidoCollectionItem> CatalogoGCred()
{
    using G = TCredPresumidoCollectionItem;
    static const CampoNFe<G> k[] = {
        {"I05h", "cCredPresumido", S, 8, 10, O1, "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item",
         V(g.cCredPresumido)},
        {"I05i", "pCredPresumido", D4, 1, 7, O1, "Percentual do Crédito Presumido", VL(ValorDecimal(g.pCredPresumido), g.pCredPresumido), 0, 0,
         SEM, SEM, Taxa},
        {"I05j", "vCredPresumido", D2, 1, 15, O1, "Valor do Crédito Presumido", VL(ValorDecimal(g.vCredPresumido), g.vCredPresumido)},
    };
    return k;
}

CatalogoNFe<TDICollectionItem> CatalogoDI()
{
    using G = TDICollectionItem;
    static const CampoNFe<G> k[] = {
        {"I19", "nDI", S, 1, 15, O1, "Numero do Documento de Importação DI/DSI/DA", V(g.nDi)},
        {"I20", "dDI", D, 10, 10, O1, "Data de registro da DI/DSI/DA", VL(ValorData(g.dDi), g.dDi)},
        {"I21", "xLocDesemb", S, 1, 60, O1, "Local de Desembaraço", V(g.xLocDesemb)},
        {"I22", "UFDesemb", S, 2, 2, O1, "Sigla da UF onde ocorreu o Desembaraço Aduaneiro", V(g.UFDesemb), 0, 0, SEM,
         A(seFalso(SiglaUFValida(g.UFDesemb)))},
        {"I23", "dDesemb", D, 10, 10, O1, "Data do Desembaraço Aduaneiro", VL(ValorData(g.dDesemb), g.dDesemb)},
        {"I23a", "tpViaTransp", S, 1, 2, O1, "Via de Transporte Internacional", VL(TpViaTranspParaTexto(g.tpViaTransp), g.tpViaTransp), 3},
        {"I23b", "vAFRMM", D2, 0, 15, O1, "Valor da AFRMM", V(g.vAFRMM), 3, 0, Q(g.tpViaTransp == TfscTipoViaTransp::tvMaritima)},
        {"I23b", "vAFRMM", D2, 0, 15, O0, "Valor da AFRMM", V(g.vAFRMM), 3, 0, Q(g.tpViaTransp != TfscTipoViaTransp::tvMaritima)},
        {"I23c", "tpIntermedio", S, 1, 1, O1, "Forma de Importação", VL(TpIntermedioParaTexto(g.tpIntermedio), g.tpIntermedio), 3},
        {"I23d/I23d1", "CNPJ", S, 0, 14, O0, "", V(g.CNPJ), 3, 0, SEM, SEM, DocCPF},
        {"I23e", "UFTerceiro", S, 2, 2, O0, "Sigla da UF", V(g.UFTerceiro), 3, 0, SEM,
         A(seFalso(g.UFTerceiro.isEmpty() || SiglaUFValida(g.UFTerceiro)))},
        {"I24", "cExportador", S, 1, 60, O1, "Código do exportador", V(g.cExportador)},
        {"I25", "adi", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
    };
    return k;
}

CatalogoNFe<TAdiCollectionItem> CatalogoAdi()
{
    using G = TAdiCollectionItem;
    static const CampoNFe<G> k[] = {
        {"I26", "nAdicao", I, 1, 3, O0, "Numero da Adição", V(g.nAdicao)},
        {"I27", "nSeqAdic", I, 1, 5, O1, "Numero seqüencial do item dentro da adição", V(g.nSeqAdi)},
        {"I28", "cFabricante", S, 1, 60, O1, "Fabricante", V(g.cFabricante)},
        {"I29", "vDescDI", D2, 0, 15, O0, "Valor do desconto do item da DI – adição", V(g.vDescDI)},
        {"I29a", "nDraw", S, 1, 20, O0, "Número do Drawback", V(g.nDraw), 0, 0, SEM,
         A(seFalso(g.nDraw.trimmed().isEmpty() || NumeroDrawbackValido(g.nDraw)))},
    };
    return k;
}

CatalogoNFe<TdetExportCollectionItem> CatalogoDetExport()
{
    using G = TdetExportCollectionItem;
    static const CampoNFe<G> k[] = {
        {"I51", "nDraw", S, 1, 20, O0, "Número do Drawback", V(g.nDraw), 0, 0, SEM,
         A(seFalso(g.nDraw.trimmed().isEmpty() || NumeroDrawbackValido(g.nDraw)))},
        {"I52", "exportInd", S, 0, 0, O0, "", SEM, SEM, 0, 0, Q(!g.nRE.isEmpty() || !g.chNFe.isEmpty()), SEM, Grupo},
    };
    return k;
}

CatalogoNFe<TdetExportCollectionItem> CatalogoExportInd()
{
    using G = TdetExportCollectionItem;
    static const CampoNFe<G> k[] = {
        {"I53", "nRE", S, 0, 12, O1, "Número do Registro de Exportação", V(g.nRE), 0, 0, SEM, A(seFalso(NumeroREValido(g.nRE)))},
        {"I54", "chNFe", E, 44, 44, O1, "Chave de acesso das NF-e referenciadas", VL(digitos(g.chNFe), g.chNFe), 0, 0, SEM,
         A(seFalso(ChaveDFeValida(g.chNFe)))},
        {"I55", "qExport", D4, 0, 15, O1, "Qtde Exportada", V(g.qExport)},
    };
    return k;
}

CatalogoNFe<TRastroCollectionItem> CatalogoRastro()
{
    using G = TRastroCollectionItem;
    static const CampoNFe<G> k[] = {
        {"I81", "nLote", S, 1, 20, O1, "Número do Lote do medicamento", V(g.nLote)},
        {"I82", "qLote", D3, 0, 11, O1, "Quantidade de produto no Lote do medicamento", V(g.qLote)},
        {"I83", "dFab", D, 10, 10, O1, "Data de fabricação", VL(ValorData(g.dFab), g.dFab)},
        {"I84", "dVal", D, 10, 10, O1, "Data de validade", VL(ValorData(g.dVal), g.dVal)},
        {"I85", "cAgreg", S, 1, 20, O0, "Código de Agregação", V(g.cAgreg)},
    };
    return k;
}

CatalogoNFe<TveicProd> CatalogoVeicProd()
{
    using G = TveicProd;
    static const CampoNFe<G> k[] = {
        {"J02", "tpOp", S, 1, 1, O1, "Tipo da operação", VL(VeiculoTipoOperacaoParaTexto(g.tpOP), g.tpOP)},
        {"J03", "chassi", S, 17, 17, O1, "Número do chassi", V(g.chassi)},
        {"J04", "cCor", S, 1, 4, O1, "Cor do Veículo", V(g.cCor)},
        {"J05", "xCor", S, 1, 40, O1, "Descrição da Cor", V(g.xCor)},
        {"J06", "pot", S, 1, 4, O1, "Potência Motor", V(g.pot)},
        {"J07", "CM3", S, 4, 4, O1, "Cilindradas", V(g.Cilin), 0, 2},
        {"J07", "cilin", S, 1, 4, O1, "Cilindradas", V(g.Cilin), 2},
        {"J08", "pesoL", S, 0, 9, O1, "Peso Líquido (em kg)", V(g.pesoL)},
        {"J09", "pesoB", S, 0, 9, O1, "Peso Bruto (em kg)", V(g.pesoB)},
        {"J10", "nSerie", S, 0, 9, O1, "Número de série", V(g.nSerie)},
        {"J11", "tpComb", S, 1, 2, O1, "Tipo de combustível", V(g.tpComb)},
        {"J12", "nMotor", S, 0, 21, O1, "Número de Motor", V(g.nMotor)},
        {"J13", "CMKG", S, 9, 9, O1, "Capacidade Máxima de Tração", V(g.CMT), 0, 2},
        {"J13", "CMT", S, 1, 9, O1, "Capacidade Máxima de Tração", V(g.CMT), 2},
        {"J14", "dist", S, 0, 4, O1, "Distância entre os eixos", V(g.dist)},
        {"J16", "anoMod", I, 0, 4, O1, "Ano do Modelo de Fabricação", V(g.anoMod)},
        {"J17", "anoFab", I, 0, 4, O1, "Ano de Fabricação", V(g.anoFab)},
        {"J18", "tpPint", S, 0, 1, O1, "Tipo de Pintura", V(g.tpPint)},
        {"J19", "tpVeic", I, 0, 2, O1, "Tipo de Veículo", V(g.tpVeic)},
        {"J20", "espVeic", I, 0, 1, O1, "Espécie de veículo", V(g.espVeic)},
        {"J21", "VIN", S, 0, 1, O1, "Condição do VIN", V(g.VIN)},
        {"J22", "condVeic", S, 0, 1, O1, "Condições do Veículo", VL(VeiculoCondicaoParaTexto(g.condVeic), g.condVeic)},
        {"J23", "cMod", S, 0, 6, O1, "Modelo do Veículo", V(g.cMod)},
        {"J24", "cCorDENATRAN", S, 0, 2, O1, "Código da Cor DENATRAN", V(g.cCorDENATRAN), 2},
        {"J25", "lota", I, 1, 3, O1, "Indicador de lotação", V(g.lota), 2},
        {"J26", "tpRest", I, 1, 1, O1, "Restrição", V(g.tpRest), 2},
    };
    return k;
}

CatalogoNFe<TMedCollectionItem> CatalogoMed()
{
    using G = TMedCollectionItem;
    static const CampoNFe<G> k[] = {
        {"K01a", "cProdANVISA", S, 6, 13, O1, "Código de Produto da ANVISA", V(g.cProdANVISA), 4, 0, SEM,
         A(g.cProdANVISA.size() == 6 && g.cProdANVISA != QLatin1String("ISENTO") ? QStringLiteral("Valor inválido.")
                                                                                  : QString())},
        {"K01b", "xMotivoIsencao", S, 1, 255, O0, "Código de Produto da ANVISA", V(g.xMotivoIsencao), 4},
        {"K02", "nLote", S, 1, 20, O1, "Número do Lote do medicamento", V(g.nLote), 0, 4},
        {"K03", "qLote", D3, 0, 11, O1, "Quantidade de produto no Lote do medicamento", V(g.qLote), 0, 4},
        {"K04", "dFab", D, 10, 10, O1, "Data de fabricação", VL(ValorData(g.dFab), g.dFab), 0, 4},
        {"K05", "dVal", D, 10, 10, O1, "Data de validade", VL(ValorData(g.dVal), g.dVal), 0, 4},
        {"K06", "vPMC", D2, 0, 15, O1, "Preço Máximo ao Consumidor", V(g.vPMC)},
    };
    return k;
}

CatalogoNFe<TArmaCollectionItem> CatalogoArma()
{
    using G = TArmaCollectionItem;
    static const CampoNFe<G> k[] = {
        {"L02", "tpArma", S, 1, 1, O1, "Indicador do tipo de arma de fogo", VL(TipoArmaParaTexto(g.tpArma), g.tpArma)},
        {"L03", "nSerie", S, 1, 15, O1, "Número de série", V(g.nSerie)},
        {"L04", "nCano", S, 1, 15, O1, "Numero de série do cano", V(g.nCano)},
        {"L05", "descr", S, 1, 256, O1, "Descrição completa", V(g.descr)},
    };
    return k;
}

CatalogoNFe<TComb> CatalogoComb()
{
    using G = TComb;
    static const CampoNFe<G> k[] = {
        {"L102", "cProdANP", I, 9, 9, O1, "Código do produto ANP", V(g.cProdANP)},
        {"L102a", "pMixGN", D4, 0, 6, O0, "Percentual de Gás Natural", V(g.pMixGN), 0, 4},
        {"LA03", "descANP", S, 2, 95, O1, "Descrição do produto conforme ANP", V(g.descANP), 4},
        {"LA03a", "pGLP", D4, 1, 7, O1, "Percentual do GLP derivado do petróleo no produto GLP", V(g.pGLP), 4, 0,
         Q(ehGLP(g) && g.pGLP != kCem)},
        {"LA03a", "pGLP", D2, 1, 7, O0, "Percentual do GLP derivado do petróleo no produto GLP", V(g.pGLP), 4, 0,
         Q(ehGLP(g) && g.pGLP == kCem)},
        {"LA03b", "pGNn", D4, 1, 7, O1, "Percentual de Gás Natural Nacional – GLGNn para o produto GLP", V(g.pGNn), 4, 0,
         Q(ehGLP(g) && g.pGNn != kCem)},
        {"LA03b", "pGNn", D2, 1, 7, O0, "Percentual de Gás Natural Nacional – GLGNn para o produto GLP", V(g.pGNn), 4, 0,
         Q(ehGLP(g) && g.pGNn == kCem)},
        {"LA03c", "pGNi", D4, 1, 7, O1, "Percentual de Gás Natural Importado – GLGNi para o produto GLP", V(g.pGNi), 4, 0,
         Q(ehGLP(g) && g.pGNi != kCem)},
        {"LA03c", "pGNi", D2, 1, 7, O0, "Percentual de Gás Natural Importado – GLGNi para o produto GLP", V(g.pGNi), 4, 0,
         Q(ehGLP(g) && g.pGNi == kCem)},
        {"LA03d", "vPart", D2, 1, 15, O1, "Valor de partida", V(g.vPart), 4, 0, Q(ehGLP(g))},
        {"L103", "CODIF", E, 0, 21, O1, "Código de autorização / registro do CODIF", V(g.CODIF), 0, 0,
         Q(!g.CODIF.trimmed().isEmpty())},
        {"L104", "qTemp", D4, 1, 16, O1, "Quantidade de combustível faturada à temperatura ambiente.", V(g.qTemp), 0, 0,
         Q(!g.qTemp.isZero())},
        {"L120", "UFCons", S, 2, 2, O1, "Sigla da UF de consumo", V(g.UFcons), 0, 0, SEM, A(seFalso(SiglaUFValida(g.UFcons)))},
        {"L105", "CIDE", S, 0, 0, O0, "", SEM, SEM, 0, 0,
         Q(g.CIDE.qBCProd > Currency() || g.CIDE.vAliqProd > Currency() || g.CIDE.vCIDE > Currency()), SEM, Grupo},
        {"LA11", "encerrante", S, 0, 0, O0, "", SEM, SEM, 0, 0, Q(g.encerrante.nBico > 0), SEM, Grupo},
        {"LA17", "pBio", D4, 1, 7, O0, "Percentual do índice de mistura do Biodiesel", V(g.pBio)},
        {"LA18", "origComb", S, 0, 0, O0, "", SEM, SEM, 0, 0, Q(g.origComb.Count() > 0), SEM, Grupo},
    };
    return k;
}

CatalogoNFe<TCIDE> CatalogoCIDE()
{
    using G = TCIDE;
    static const CampoNFe<G> k[] = {
        {"L106", "qBCProd", D4, 1, 16, O1, "BC da CIDE", V(g.qBCProd)},
        {"L107", "vAliqProd", D4, 1, 15, O1, "Valor da alíquota (em reais)", V(g.vAliqProd)},
        {"L108", "vCIDE", D2, 1, 15, O1, "Valor da CIDE", V(g.vCIDE)},
    };
    return k;
}

CatalogoNFe<Tencerrante> CatalogoEncerrante()
{
    using G = Tencerrante;
    static const CampoNFe<G> k[] = {
        {"LA12", "nBico", I, 1, 3, O1, "Número de identificação do bico", V(g.nBico)},
        {"LA13", "nBomba", I, 1, 3, O0, "Número de identificação da bomba", V(g.nBomba)},
        {"LA14", "nTanque", I, 1, 3, O1, "Número de identificação do tanque", V(g.nTanque)},
        {"LA15", "vEncIni", D3, 1, 15, O1, "Valor do Encerrante no início do abastecimento", V(g.vEncIni)},
        {"LA16", "vEncFin", D3, 1, 15, O1, "Valor do Encerrante no final do abastecimento", V(g.vEncFin)},
    };
    return k;
}

CatalogoNFe<TorigCombCollectionItem> CatalogoOrigComb()
{
    using G = TorigCombCollectionItem;
    static const CampoNFe<G> k[] = {
        {"LA19", "indImport", S, 1, 1, O1, "indicador de importação", VL(IndImportParaTexto(g.indImport), g.indImport)},
        {"LA20", "cUFOrig", I, 2, 2, O1, "Código IBGE da UF", V(g.cUFOrig)},
        {"LA21", "pOrig", D4, 1, 7, O1, "Percentual originário para a UF", V(g.pOrig)},
    };
    return k;
}

CatalogoNFe<TICMS> CatalogoICMS()
{
    using G = TICMS;
    static const CampoNFe<G> k[] = {
        {"N11", "orig", S, 1, 1, O1, "Origem da mercadoria", VL(OrigParaTexto(g.orig), g.orig)},
        {"N12", "CST", S, 2, 2, O1, "Código da situação tributária ", VL(CSTICMSParaTexto(g.CST), g.CST)},
        {"N12a", "CSOSN", S, 3, 3, O1, "Código de Situação da Operação – Simples Nacional", VL(CSOSNIcmsParaTexto(g.CSOSN), g.CSOSN)},
        {"N13", "modBC", S, 1, 1, O1, "Modalidade de determinação da BC do ICMS", VL(ModBCParaTexto(g.modBC), g.modBC)},
        {"N14", "pRedBC", D4, 1, 7, O1, "Percentual da Redução de BC", V(g.pRedBC), 0, 0, SEM, SEM, Taxa},
        {"N14a", "cBenefRBC", S, 8, 10, O0, "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.", V(g.cBenefRBC)},
        {"N15", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBC)},
        {"N16", "pICMS", D4, 1, 7, O1, "Alíquota do imposto", V(g.pICMS), 0, 0, SEM, SEM, Taxa},
        {"N16a", "vICMSOp", D2, 1, 15, O1, "Valor do ICMS", V(g.vICMSOp)},
        {"N16b", "pDif", D4, 1, 7, O1, "Percentual do diferimento", V(g.pDif), 0, 0, SEM, SEM, Taxa},
        {"N16c", "vICMSDif", D2, 1, 15, O1, "Valor do ICMS", V(g.vICMSDif)},
        {"N17", "vICMS", D2, 1, 15, O1, "Valor do ICMS", V(g.vICMS)},
        {"N17a", "vBCFCP", D2, 1, 15, O1, "Valor da Base de Cálculo do FCP", V(g.vBCFCP)},
        {"N17b", "pFCP", D4, 1, 7, O1, "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", V(g.pFCP), 0, 0, SEM,
         SEM, Taxa},
        {"N17c", "vFCP", D2, 1, 15, O1, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", V(g.vFCP)},
        {"N17d", "pFCPDif", D4, 1, 7, O1, "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)",
         V(g.pFCPDif), 0, 0, SEM, SEM, Taxa},
        {"N17e", "vFCPDif", D2, 1, 15, O1, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido", V(g.vFCPDif)},
        {"N17f", "vFCPEfet", D2, 1, 15, O1, "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", V(g.vFCPEfet)},
        {"N18", "modBCST", S, 1, 1, O1, "Modalidade de determinação da BC do ICMS ST", VL(ModBCSTParaTexto(g.modBCST), g.modBCST)},
        {"N19", "pMVAST", D4, 1, 7, O1, "Percentual da margem de valor Adicionado do ICMS ST", V(g.pMVAST), 0, 0, SEM, SEM, Taxa},
        {"N20", "pRedBCST", D4, 1, 7, O1, "Percentual da Redução de BC do ICMS ST", V(g.pRedBCST), 0, 0, SEM, SEM, Taxa},
        {"N21", "vBCST", D2, 1, 15, O1, "Valor da BC do ICMS ST", V(g.vBCST)},
        {"N22", "pICMSST", D4, 1, 7, O1, "Alíquota do imposto do ICMS ST", V(g.pICMSST), 0, 0, SEM, SEM, Taxa},
        {"N23", "vICMSST", D2, 1, 15, O1, "Valor do ICMS Substituição Tributaria", V(g.vICMSST)},
        {"N23a", "vBCFCPST", D2, 1, 15, O1, "Valor da Base de Cálculo do FCP por Substituição Tributária", V(g.vBCFCPST)},
        {"N23b", "pFCPST", D4, 1, 7, O1, "Percentual do FCP retido por Substituição Tributária", V(g.pFCPST), 0, 0, SEM, SEM, Taxa},
        {"N23d", "vFCPST", D2, 1, 15, O1, "Valor do FCP retido por Substituição Tributária", V(g.vFCPST)},
        {"N24", "UFST", S, 2, 2, O1, "UF para qual é devido o ICMS ST", V(g.UFST)},
        {"N25", "pBCOp", D4, 1, 7, O1, "Percentual da BC operação própria", V(g.pBCOp), 0, 0, SEM, SEM, Taxa},
        {"N26", "vBCSTRet", D2, 1, 15, O1, "Valor da BC do ICMS ST Retido", V(g.vBCSTRet)},
        {"N26a", "pST", D4, 1, 7, O1, "Alíquota suportada pelo Consumidor Final", V(g.pST), 0, 0, SEM, SEM, Taxa},
        {"N26b", "vICMSSubstituto", D2, 1, 15, O1, "Valor do ICMS Substituto", V(g.vICMSSubstituto)},
        {"N27", "vICMSSTRet", D2, 1, 15, O1, "Valor do ICMS Substituição Tributaria Retido", V(g.vICMSSTRet)},
        {"N27a", "vBCFCPSTRet", D2, 1, 15, O1, "Valor da Base de Cálculo do FCP por Substituição Tributária", V(g.vBCFCPSTRet)},
        {"N27b", "pFCPSTRet", D4, 1, 7, O1, "Percentual do FCP retido anteriormente por Substituição Tributária", V(g.pFCPSTRet),
         0, 0, SEM, SEM, Taxa},
        {"N27d", "vFCPSTRet", D2, 1, 15, O1, "Valor do FCP retido por Substituição Tributária", V(g.vFCPSTRet)},
        {"N27a", "vICMSDeson", D2, 1, 15, O1, "Valor do ICMS Desoneração", V(g.vICMSDeson)},
        {"N28", "motDesICMS", S, 1, 2, O1, "Motivo da desoneração do ICMS", VL(MotDesICMSParaTexto(g.motDesICMS), g.motDesICMS)},
        {"N28b", "indDeduzDeson", S, 1, 1, O1, "", VL(TIndicadorExParaTexto(g.indDeduzDeson), g.indDeduzDeson)},
        {"N29", "pCredSN", D4, 1, 7, O1, "Alíquota aplicável de cálculo do crédito (Simples Nacional).", V(g.pCredSN), 0, 0, SEM,
         SEM, Taxa},
        {"N30", "vCredICMSSN", D2, 1, 15, O1,
         "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)", V(g.vCredICMSSN)},
        {"N31", "vBCSTDest", D2, 1, 15, O1, "BC do ICMS ST da UF de destino", V(g.vBCSTDest)},
        {"N32", "vICMSSTDest", D2, 1, 15, O1, "BC do ICMS ST da UF de destino", V(g.vICMSSTDest)},
        {"N33a", "vICMSSTDeson", D2, 1, 15, O1, "Valor do ICMS- ST desonerado", V(g.vICMSSTDeson)},
        {"N33b", "motDesICMSST", S, 1, 2, O1, "Motivo da desoneração do ICMS- ST", VL(MotDesICMSParaTexto(g.motDesICMSST), g.motDesICMSST)},
        {"N34", "pRedBCEfet", D4, 1, 7, O1, "Percentual de redução da base de cálculo efetiva", V(g.pRedBCEfet), 0, 0, SEM, SEM,
         Taxa},
        {"N35", "vBCEfet", D2, 1, 15, O1, "Valor da base de cálculo efetiva", V(g.vBCEfet)},
        {"N36", "pICMSEfet", D4, 1, 7, O1, "Alíquota do ICMS efetiva", V(g.pICMSEfet), 0, 0, SEM, SEM, Taxa},
        {"N37", "vICMSEfet", D2, 1, 15, O1, "Valor do ICMS efetivo", V(g.vICMSEfet)},
        {"N15", "qBCMono", D4, 1, 15, O1, "Quantidade tributada", V(g.qBCMono)},
        {"N15", "adRemICMS", D4, 1, 5, O1, "Alíquota ad rem do imposto", V(g.adRemICMS)},
        {"N17", "vICMSMono", D2, 1, 15, O1, "Valor do ICMS próprio", V(g.vICMSMono)},
        {"N15", "qBCMonoReten", D4, 1, 15, O1, "Quantidade tributada sujeita a retenção", V(g.qBCMonoReten)},
        {"N15", "adRemICMSReten", D4, 1, 5, O1, "Alíquota ad rem do imposto com retenção ", V(g.adRemICMSReten)},
        {"N17", "vICMSMonoReten", D2, 1, 15, O1, "Valor do ICMS com retenção", V(g.vICMSMonoReten)},
        {"N17", "pRedAdRem", D2, 1, 5, O1, "Percentual de redução do valor da alíquota adrem do ICMS", V(g.pRedAdRem)},
        {"N33b", "motRedAdRem", S, 1, 1, O1, "Motivo da redução do adrem", VL(MotRedAdRemParaTexto(g.motRedAdRem), g.motRedAdRem)},
        {"N17", "vICMSMonoOp", D2, 1, 15, O1, "Valor do ICMS da operação", V(g.vICMSMonoOp)},
        {"N17", "vICMSMonoDif", D2, 1, 15, O1, "Valor do ICMS diferido", V(g.vICMSMonoDif)},
        {"N15", "qBCMonoRet", D4, 1, 15, O1, "Quantidade tributada retida anteriormente", V(g.qBCMonoRet)},
        {"N15", "adRemICMSRet", D4, 1, 5, O1, "Alíquota ad rem do imposto retido anteriormente", V(g.adRemICMSRet)},
        {"N17", "vICMSMonoRet", D2, 1, 15, O1, "Valor do ICMS retido anteriormente", V(g.vICMSMonoRet)},
    };
    return k;
}

CatalogoNFe<TIPI> CatalogoIPI()
{
    using G = TIPI;
    static const CampoNFe<G> k[] = {
        {"O02", "clEnq", S, 1, 5, O0, "Classe de enquadramento do IPI para Cigarros e Bebidas", V(g.clEnq), 0, 4},
        {"O03", "CNPJProd", S, 14, 14, O0, "CNPJ do produtor da mercadoria, quando diferente do emitente", V(g.CNPJProd)},
        {"O04", "cSelo", S, 1, 60, O0, "Código do selo", V(g.cSelo)},
        {"O05", "qSelo", I, 1, 12, O0, "Quantidade de selo de controle", V(g.qSelo)},
        {"O06", "cEnq", S, 3, 3, O1, "Código de Enquadramento Legal do IPI", V(g.cEnq)},
        {"O09", "CST", S, 2, 2, O1, "Código da situação tributária ", VL(CSTIPIParaTexto(g.CST), g.CST)},
        {"O10", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBC)},
        {"O13", "pIPI", D4, 1, 7, O1, "Alíquota do IPI", V(g.pIPI), 0, 0, SEM, SEM, Taxa},
        {"O11", "qUnid", D4, 1, 16, O1,
         "Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)", V(g.qUnid)},
        {"O12", "vUnid", D4, 1, 15, O1, "Valor por Unidade Tributável", V(g.vUnid)},
        {"O14", "vIPI", D2, 1, 15, O1, "Valor do Imposto sobre Produtos Industrializados", V(g.vIPI)},
    };
    return k;
}

CatalogoNFe<TII> CatalogoII()
{
    using G = TII;
    static const CampoNFe<G> k[] = {
        {"P02", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBc)},
        {"P03", "vDespAdu", D2, 1, 15, O1, "Valor das despesas aduaneiras", V(g.vDespAdu)},
        {"P04", "vII", D2, 1, 15, O1, "Valor do Imposto de Importação", V(g.vII)},
        {"P04", "vIOF", D2, 1, 15, O1, "Valor do Imposto sobre operações Financeiras", V(g.vIOF)},
    };
    return k;
}

CatalogoNFe<TPIS> CatalogoPIS()
{
    using G = TPIS;
    static const CampoNFe<G> k[] = {
        {"Q06", "CST", S, 2, 2, O1, "Código da situação tributária ", VL(CSTPISParaTexto(g.CST), g.CST)},
        {"Q07", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBC)},
        {"Q08", "pPIS", D4, 1, 7, O1, "Alíquota do PIS (em percentual)", V(g.pPIS), 0, 0, SEM, SEM, Taxa},
        {"Q10", "qBCProd", D4, 1, 16, O1, "BC da CIDE", V(g.qBCProd)},
        {"Q11", "vAliqProd", D4, 1, 15, O1, "Valor da alíquota (em reais)", V(g.vAliqProd)},
        {"Q09", "vPIS", D2, 1, 15, O1, "Valor do PIS", V(g.vPIS)},
    };
    return k;
}

CatalogoNFe<TPISST> CatalogoPISST()
{
    using G = TPISST;
    static const CampoNFe<G> k[] = {
        {"R02", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBc)},
        {"R03", "pPIS", D4, 1, 7, O1, "Alíquota do PIS (em percentual)", V(g.pPis), 0, 0, SEM, SEM, Taxa},
        {"R04", "qBCProd", D4, 1, 16, O1, "BC da CIDE", V(g.qBCProd)},
        {"R05", "vAliqProd", D4, 1, 15, O1, "Valor da alíquota (em reais)", V(g.vAliqProd)},
        {"R06", "vPIS", D2, 1, 15, O1, "Valor do PIS", V(g.vPIS)},
        {"R07", "indSomaPISST", S, 1, 1, O1, "Indica se o valor do PIS ST compõe o valor total da NF-e",
         VL(IndSomaPISSTParaTexto(g.indSomaPISST), g.indSomaPISST), 4, 0, Q(g.indSomaPISST != TIndSomaPISST::ispNenhum)},
    };
    return k;
}

CatalogoNFe<TCOFINS> CatalogoCOFINS()
{
    using G = TCOFINS;
    static const CampoNFe<G> k[] = {
        {"S06", "CST", S, 2, 2, O1, "Código da situação tributária ", VL(CSTCOFINSParaTexto(g.CST), g.CST)},
        {"S07", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBC)},
        {"S08", "pCOFINS", D4, 1, 7, O1, "Alíquota da COFINS (em percentual)", V(g.pCOFINS), 0, 0, SEM, SEM, Taxa},
        {"S09", "qBCProd", D4, 1, 16, O1, "BC da CIDE", V(g.qBCProd)},
        {"S10", "vAliqProd", D4, 1, 15, O1, "Valor da alíquota (em reais)", V(g.vAliqProd)},
        {"S11", "vCOFINS", D2, 1, 15, O1, "Valor do COFINS", V(g.vCOFINS)},
    };
    return k;
}

CatalogoNFe<TCOFINSST> CatalogoCOFINSST()
{
    using G = TCOFINSST;
    static const CampoNFe<G> k[] = {
        {"T02", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBC)},
        {"T03", "pCOFINS", D4, 1, 7, O1, "Alíquota da COFINS (em percentual)", V(g.pCOFINS), 0, 0, SEM, SEM, Taxa},
        {"T04", "qBCProd", D4, 1, 16, O1, "BC da CIDE", V(g.qBCProd)},
        {"T05", "vAliqProd", D4, 1, 15, O1, "Valor da alíquota (em reais)", V(g.vAliqProd)},
        {"T06", "vCOFINS", D2, 1, 15, O1, "Valor do COFINS", V(g.vCOFINS)},
        {"T07", "indSomaCOFINSST", S, 1, 1, O1, "Indica se o valor da COFINS ST compõe o valor total da NF-e",
         VL(IndSomaCOFINSSTParaTexto(g.indSomaCOFINSST), g.indSomaCOFINSST), 4, 0, Q(g.indSomaCOFINSST != TIndSomaCOFINSST::iscNenhum)},
    };
    return k;
}

CatalogoNFe<TISSQN> CatalogoISSQN()
{
    using G = TISSQN;
    static const CampoNFe<G> k[] = {
        {"U02", "vBC", D2, 1, 15, O1, "Valor da Base de Cálculo do ISSQN", V(g.vBC)},
        {"U03", "vAliq", D4, 1, 7, O1, "Alíquota", V(g.vAliq), 0, 0, SEM, SEM, Taxa},
        {"U04", "vISSQN", D2, 1, 15, O1, "Valor do Imposto sobre Serviço de Qualquer Natureza", V(g.vISSQN)},
        {"U05", "cMunFG", I, 7, 7, O1, "Código do Município FG", V(g.cMunFG), 0, 0, SEM, A(seFalso(CodigoMunicipioValido(g.cMunFG)))},
        {"U06", "cListServ", S, 5, 5, O1, "Lista Prestação de Serviços", V(g.cListServ), 3.1},
        {"U06", "cListServ", S, 3, 4, O1, "Lista Prestação de Serviços", V(g.cListServ), 0, 3.1},
        {"U07", "cSitTrib", S, 1, 1, O1, "Código de Tributação do ISSQN", VL(ISSQNcSitTribParaTexto(g.cSitTrib), g.cSitTrib), 2, 3},
        {"U07", "vDeducao", D2, 1, 15, O0, "Valor da Dedução", V(g.vDeducao), 3.1},
        {"U08", "vOutro", D2, 1, 15, O0, "Valor Outras Deduções", V(g.vOutro), 3.1},
        {"U09", "vDescIncond", D2, 1, 15, O0, "Valor Desconto Incondicionado", V(g.vDescIncond), 3.1},
        {"U10", "vDescCond", D2, 1, 15, O0, "Valor Desconto Condicionado", V(g.vDescCond), 3.1},
        {"U12", "vISSRet", D2, 1, 15, O0, "Valor Retenção ISS", V(g.vISSRet), 3.1},
        {"U13", "indISS", S, 1, 1, O1, "Indicador da Exigibilidade do ISS", VL(IndISSParaTexto(g.indISS), g.indISS), 3.1},
        {"U14", "cServico", S, 1, 20, O0, "Código do Serviço", V(g.cServico), 3.1},
        {"U15", "cMun", I, 1, 7, O0, "Código IBGE do município", V(g.cMun), 3.1},
        {"U16", "cPais", I, 1, 4, O0, "Código do País", V(g.cPais), 3.1},
        {"U17", "nProcesso", S, 1, 30, O0, "Número do Processo", V(g.nProcesso), 3.1},
        {"U18", "indIncentivo", S, 1, 1, O1, "Indicador de Incentivo Fiscal", VL(IndIncentivoParaTexto(g.indIncentivo), g.indIncentivo), 3.1},
    };
    return k;
}

CatalogoNFe<TICMSUFDest> CatalogoICMSUFDest()
{
    using G = TICMSUFDest;
    static const CampoNFe<G> k[] = {
        {"NA03", "vBCUFDest", D2, 1, 15, O1, "Valor da BC do ICMS na UF do destinatário", V(g.vBCUFDest)},
        {"NA04", "vBCFCPUFDest", D2, 1, 15, O1, "Valor da BC do ICMS na UF do destinatário", V(g.vBCFCPUFDest), 4},
        {"NA05", "pFCPUFDest", D4, 1, 7, O1, "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza", V(g.pFCPUFDest), 0, 0,
         SEM, SEM, Taxa},
        {"NA07", "pICMSUFDest", D4, 1, 7, O1, "Alíquota interna da UF do destinatário", V(g.pICMSUFDest), 0, 0, SEM, SEM, Taxa},
        {"NA09", "pICMSInter", D2, 1, 5, O1, "Alíquota interestadual das UF envolvidas", V(g.pICMSInter)},
        {"NA11", "pICMSInterPart", D4, 1, 7, O1, "Percentual provisório de partilha entre os Estados", V(g.pICMSInterPart), 0, 0,
         SEM, SEM, Taxa},
        {"NA13", "vFCPUFDest", D2, 1, 15, O1, "Valor do ICMS realtivo ao Fundo de Combate à Pobreza", V(g.vFCPUFDest)},
        {"NA15", "vICMSUFDest", D2, 1, 15, O1, "Valor do ICMS de partilha para a UF do destinatário", V(g.vICMSUFDest)},
        {"NA17", "vICMSUFRemet", D2, 1, 15, O1, "Valor do ICMS de partilha para a UF do remetente", V(g.vICMSUFRemet)},
    };
    return k;
}

CatalogoNFe<TICMSTot> CatalogoICMSTot()
{
    using G = TICMSTot;
    static const CampoNFe<G> k[] = {
        {"W03", "vBC", D2, 1, 15, O1, "Valor da BC do ICMS", V(g.vBC)},
        {"W04", "vICMS", D2, 1, 15, O1, "Valor do ICMS", V(g.vICMS)},
        {"W04a", "vICMSDeson", D2, 1, 15, O1, "Valor do ICMS Desoneração", V(g.vICMSDeson), 3.1},
        {"W04c", "vFCPUFDest", D2, 1, 15, O0, "Valor do ICMS", V(g.vFCPUFDest), 3.1},
        {"W04e", "vICMSUFDest", D2, 1, 15, O0, "Valor do ICMS", V(g.vICMSUFDest), 3.1},
        {"W04g", "vICMSUFRemet", D2, 1, 15, O0, "Valor do ICMS", V(g.vICMSUFRemet), 3.1},
        {"W04h", "vFCP", D2, 1, 15, O1, "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", V(g.vFCP), 4},
        {"W05", "vBCST", D2, 1, 15, O1, "Valor da BC do ICMS ST", V(g.vBCST)},
        {"W06", "vST", D2, 1, 15, O1, "Valor TOTAL Icms substituição Tributária", V(g.vST)},
        {"W06a", "vFCPST", D2, 1, 15, O1, "Valor do FCP retido por Substituição Tributária", V(g.vFCPST), 4},
        {"W06b", "vFCPSTRet", D2, 1, 15, O1, "Valor do FCP retido por Substituição Tributária", V(g.vFCPSTRet), 4},
        {"W06b1", "qBCMono", D2, 1, 15, O0, "Quantidade tributada", V(g.qBCMono), 4},
        {"W06c", "vICMSMono", D2, 1, 15, O0, "Valor do ICMS próprio", V(g.vICMSMono), 4},
        {"W06c1", "qBCMonoReten", D2, 1, 15, O0, "Quantidade tributada sujeita a retenção", V(g.qBCMonoReten), 4},
        {"W06d", "vICMSMonoReten", D2, 1, 15, O0, "Valor do ICMS com retenção", V(g.vICMSMonoReten), 4},
        {"W06d1", "qBCMonoRet", D2, 1, 15, O0, "Quantidade tributada retida anteriormente", V(g.qBCMonoRet), 4},
        {"W06e", "vICMSMonoRet", D2, 1, 15, O0, "Valor do ICMS retido anteriormente", V(g.vICMSMonoRet), 4},
        {"W07", "vProd", D2, 1, 15, O1, "Valor Total Bruto dos Produtos ou Serviços", V(g.vProd)},
        {"W08", "vFrete", D2, 1, 15, O1, "Valor Total do Frete", V(g.vFrete)},
        {"W09", "vSeg", D2, 1, 15, O1, "Valor Total do Seguro", V(g.vSeg)},
        {"W10", "vDesc", D2, 1, 15, O1, "Valor do desconto", V(g.vDesc)},
        {"W11", "vII", D2, 1, 15, O1, "Valor do Imposto de Importação", V(g.vII)},
        {"W12", "vIPI", D2, 1, 15, O1, "Valor do Imposto sobre Produtos Industrializados", V(g.vIPI)},
        {"W12a", "vIPIDevol", D2, 1, 15, O1, "Valor do IPI Devolvido", V(g.vIPIDevol), 4},
        {"W13", "vPIS", D2, 1, 15, O1, "Valor do PIS", V(g.vPIS)},
        {"W14", "vCOFINS", D2, 1, 15, O1, "Valor do COFINS", V(g.vCOFINS)},
        {"W15", "vOutro", D2, 1, 15, O1, "Outras Despesas Acessórias", V(g.vOutro)},
        {"W16", "vNF", D2, 1, 15, O1, "Valor Total do DF-e", V(g.vNF)},
        {"W16a", "vTotTrib", D2, 1, 15, O0, "Valor Aproximado Total de Tributos", V(g.vTotTrib)},
    };
    return k;
}

CatalogoNFe<TISSQNtot> CatalogoISSQNtot()
{
    using G = TISSQNtot;
    static const CampoNFe<G> k[] = {
        {"W18", "vServ", D2, 1, 15, O0, "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço",
         V(g.vServ)},
        {"W19", "vBC", D2, 1, 15, O0, "Valor da BC do ICMS", V(g.vBC)},
        {"W20", "vISS", D2, 1, 15, O0, "Valor do Imposto sobre Serviço", V(g.vISS)},
        {"W21", "vPIS", D2, 1, 15, O0, "Valor do PIS", V(g.vPIS)},
        {"W22", "vCOFINS", D2, 1, 15, O0, "Valor do COFINS", V(g.vCOFINS)},
        {"W22a", "dCompet", D, 10, 10, O1, "Data da Prestação do Serviço", VL(ValorData(g.dCompet), g.dCompet), 3.1},
        {"W22b", "vDeducao", D2, 1, 15, O0, "Valor da Dedução", V(g.vDeducao), 3.1},
        {"W22c", "vOutro", D2, 1, 15, O0, "Valor Outras Deduções", V(g.vOutro), 3.1},
        {"W22d", "vDescIncond", D2, 1, 15, O0, "Valor Desconto Incondicionado", V(g.vDescIncond), 3.1},
        {"W22e", "vDescCond", D2, 1, 15, O0, "Valor Desconto Condicionado", V(g.vDescCond), 3.1},
        {"W22f", "vISSRet", D2, 1, 15, O0, "Valor Retenção ISS", V(g.vISSRet), 3.1},
        {"W22g", "cRegTrib", S, 1, 1, O0, "Código do Regime Especial de Tributação", VL(RegTribISSQNParaTexto(g.cRegTrib), g.cRegTrib), 3.1, 0,
         Q(g.cRegTrib != TfscRegTribISSQN::RTISSNenhum)},
    };
    return k;
}

CatalogoNFe<TretTrib> CatalogoRetTrib()
{
    using G = TretTrib;
    static const CampoNFe<G> k[] = {
        {"W24", "vRetPIS", D2, 1, 15, O0, "Valor Retido do PIS", V(g.vRetPIS)},
        {"W25", "vRetCOFINS", D2, 1, 15, O0, "Valor Retido do COFINS", V(g.vRetCOFINS)},
        {"W26", "vRetCSLL", D2, 1, 15, O0, "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO", V(g.vRetCSLL)},
        {"W27", "vBCIRRF", D2, 1, 15, O0, "Base de Cálculo do IRRF", V(g.vBCIRRF)},
        {"W28", "vIRRF", D2, 1, 15, O0, "Valor do Imposto de Renda Retido na Fonte", V(g.vIRRF)},
        {"W29", "vBCRetPrev", D2, 1, 15, O0, "Base de Cálculo da Retenção da Previdência Social", V(g.vBCRetPrev)},
        {"W30", "vRetPrev", D2, 1, 15, O0, "Valor da Retenção da Previdência Social", V(g.vRetPrev)},
    };
    return k;
}

CatalogoNFe<TTransporta> CatalogoTransporta()
{
    using G = TTransporta;
    static const CampoNFe<G> k[] = {
        {"X04/X05", "CNPJ", S, 0, 14, O1, "", V(g.CNPJCPF), 0, 0, Q(!g.CNPJCPF.trimmed().isEmpty()), SEM, DocCPF},
        {"X06", "xNome", S, 1, 60, O0, "Razão social ou Nome", V(g.xNome)},
        {"X07", "IE", S, 2, 14, O0, "Inscrição Estadual", VL(ieOuIsento(g.IE), g.IE)},
        {"X08", "xEnder", S, 1, 60, O0, "Endereço Completo", V(g.xEnder)},
        {"X09", "xMun", S, 1, 60, O0, "Nome do município", V(g.xMun)},
        {"X10", "UF", S, 1, 2, O0, "Sigla da UF", V(g.UF), 0, 0, Q(!g.UF.trimmed().isEmpty()), A(seFalso(SiglaUFValida(g.UF)))},
    };
    return k;
}

CatalogoNFe<TretTransp> CatalogoRetTransp()
{
    using G = TretTransp;
    static const CampoNFe<G> k[] = {
        {"X12", "vServ", D2, 1, 15, O1, "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço",
         V(g.vServ)},
        {"X13", "vBCRet", D2, 1, 15, O1, "BC da Retenção do ICMS", V(g.vBCRet)},
        {"X14", "pICMSRet", D2, 1, 5, O1, "Alíquota da Retenção", V(g.pICMSRet)},
        {"X15", "vICMSRet", D2, 1, 15, O1, "Valor do ICMS Retido", V(g.vICMSRet)},
        {"X16", "CFOP", E, 4, 4, O1, "CFOP", VL(digitos(g.CFOP), g.CFOP)},
        {"X17", "cMunFG", S, 7, 7, O1, "Código do Município FG", VL(QString::number(g.cMunFG), g.cMunFG), 0, 0, SEM,
         A(seFalso(CodigoMunicipioValido(g.cMunFG)))},
    };
    return k;
}

CatalogoNFe<TveicTransp> CatalogoVeicTransp()
{
    using G = TveicTransp;
    static const CampoNFe<G> k[] = {
        {"X19", "placa", S, 6, 7, O1, "Placa do Veículo", V(g.placa)},
        {"X20", "UF", S, 2, 2, O0, "Sigla da UF", V(g.UF), 0, 0, SEM, A(seFalso(g.UF.isEmpty() || SiglaUFValida(g.UF)))},
        {"X21", "RNTC", S, 1, 20, O0, "Registro Nacional de Transportador de Carga (ANTT)", V(g.RNTC)},
    };
    return k;
}

CatalogoNFe<TReboqueCollectionItem> CatalogoReboque()
{
    using G = TReboqueCollectionItem;
    static const CampoNFe<G> k[] = {
        {"X23", "placa", S, 6, 7, O1, "Placa do Veículo", V(g.placa)},
        {"X24", "UF", S, 2, 2, O0, "Sigla da UF", V(g.UF), 0, 0, SEM, A(seFalso(g.UF.isEmpty() || SiglaUFValida(g.UF)))},
        {"X25", "RNTC", S, 1, 20, O0, "Registro Nacional de Transportador de Carga (ANTT)", V(g.RNTC)},
    };
    return k;
}

CatalogoNFe<TVolCollectionItem> CatalogoVol()
{
    using G = TVolCollectionItem;
    static const CampoNFe<G> k[] = {
        {"X27", "qVol", I, 1, 15, O1, "Quantidade de volumes transportados", V(g.qVol)},
        {"X28", "esp", S, 1, 60, O0, "Espécie dos volumes transportados", V(g.esp)},
        {"X29", "marca", S, 1, 60, O0, "Marca dos volumes transportados", V(g.marca)},
        {"X30", "nVol", S, 1, 60, O0, "Numeração dos volumes transportados", V(g.nVol)},
        {"X31", "pesoL", D3, 1, 15, O0, "Peso Líquido (em kg)", V(g.pesoL)},
        {"X32", "pesoB", D3, 1, 15, O0, "Peso Bruto (em kg)", V(g.pesoB)},
        {"X33", "lacres", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
    };
    return k;
}

CatalogoNFe<TFat> CatalogoFat()
{
    using G = TFat;
    static const CampoNFe<G> k[] = {
        {"Y03", "nFat", S, 1, 60, kOcorrenciaFat, "Número da fatura", V(g.nFat)},
        {"Y04", "vOrig", D2, 1, 15, kOcorrenciaFat, "Valor Original da Fatura", V(g.vOrig)},
        {"Y05", "vDesc", D2, 1, 15, kOcorrenciaFat, "Valor do desconto", V(g.vDesc)},
        {"Y06", "vLiq", D2, 1, 15, kOcorrenciaFat, "Valor Líquido da Fatura", V(g.vLiq)},
    };
    return k;
}

CatalogoNFe<TDupCollectionItem> CatalogoDup()
{
    using G = TDupCollectionItem;
    static const CampoNFe<G> k[] = {
        {"Y08", "nDup", S, 1, 60, O1, "Número da duplicata", V(g.nDup), 4},
        {"Y08", "nDup", S, 1, 60, O0, "Número da duplicata", V(g.nDup), 0, 4},
        {"Y09", "dVenc", D, 10, 10, O1, "Data de vencimento", VL(ValorData(g.dVenc), g.dVenc), 4},
        {"Y09", "dVenc", D, 10, 10, O0, "Data de vencimento", VL(ValorData(g.dVenc), g.dVenc), 0, 4},
        {"Y10", "vDup", D2, 1, 15, O1, "Valor da duplicata", V(g.vDup)},
    };
    return k;
}

CatalogoNFe<TpagCollectionItem> CatalogoDetPag()
{
    using G = TpagCollectionItem;
    static const CampoNFe<G> k[] = {
        {"YA01b", "indPag", S, 1, 1, O0, "Indicador da forma de pagamento", VL(IndPagParaTexto(g.indPag), g.indPag), 4},
        {"YA02", "tPag", S, 2, 2, O1, "Forma de Pagamento", VL(FormaPagamentoParaTexto(g.tPag), g.tPag)},
        {"YA02a", "xPag", S, 2, 60, O0, "Descrição da forma de Pagamento", V(g.xPag)},
        {"YA03", "vPag", D2, 1, 15, O1, "Valor do Pagamento", V(g.vPag)},
        {"YA03a", "dPag", D, 10, 10, O0, "Data de pagamento do Documento de Arrecadação", VL(ValorData(g.dPag), g.dPag)},
        {"YA03c", "CNPJPag", S, 14, 14, O1, "CNPJ Transacional do Pagamento", V(g.CNPJPag), 0, 0,
         Q(!g.CNPJPag.isEmpty() || !g.UFPag.isEmpty())},
        {"YA03d", "UFPag", S, 2, 2, O1, "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido",
         V(g.UFPag), 0, 0, Q(!g.CNPJPag.isEmpty() || !g.UFPag.isEmpty())},
        {"YA04", "card", S, 0, 0, O0, "", SEM, SEM, 0, 0, Q(g.tpIntegra != TtpIntegra::tiNaoInformado), SEM, Grupo},
    };
    return k;
}

CatalogoNFe<TpagCollectionItem> CatalogoCard()
{
    using G = TpagCollectionItem;
    static const CampoNFe<G> k[] = {
        {"YA04a", "tpIntegra", S, 1, 1, O1, "Tipo de Integração para pagamento", VL(TpIntegraParaTexto(g.tpIntegra), g.tpIntegra)},
        {"YA05", "CNPJ", S, 14, 14, O0, "CNPJ(MF)", V(g.CNPJ)},
        {"YA06", "tBand", S, 2, 2, O0, "Bandeira da Operadora de Cartão", VL(BandeiraCartaoParaTexto(g.tBand), g.tBand)},
        {"YA07", "cAut", S, 1, 128, O0, "Número da Autorização", V(g.cAut)},
        {"YA07a", "CNPJReceb", S, 14, 14, O0, "CNPJ do beneficiário do pagamento", V(g.CNPJReceb)},
        {"YA07b", "idTermPag", S, 0, 40, O0, "Identificador do terminal de pagamento", V(g.idTermPag)},
    };
    return k;
}

CatalogoNFe<TinfIntermed> CatalogoInfIntermed()
{
    using G = TinfIntermed;
    static const CampoNFe<G> k[] = {
        {"YB02", "CNPJ", S, 14, 14, O1, "CNPJ do Intermediador da Transação", V(g.CNPJ)},
        {"YB03", "idCadIntTran", S, 2, 60, O1, "Nome do usuário ou identificação do perfil do vendedor no site do intermediador",
         V(g.idCadIntTran)},
    };
    return k;
}

CatalogoNFe<TInfAdic> CatalogoInfAdic()
{
    using G = TInfAdic;
    static const CampoNFe<G> k[] = {
        {"Z02", "infAdFisco", S, 1, 2000, O0, "Informações adicionais de interesse do Fisco", V(g.infAdFisco)},
        {"Z03", "infCpl", S, 1, 5000, O0, "Informações complementares de interesse do Contribuinte", V(g.infCpl)},
        {"Z04", "obsCont", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"Z07", "obsFisco", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"Z10", "procRef", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
    };
    return k;
}

CatalogoNFe<TprocRefCollectionItem> CatalogoProcRef()
{
    using G = TprocRefCollectionItem;
    static const CampoNFe<G> k[] = {
        {"Z11", "nProc", S, 1, 60, O1, "Identificador do processo ou ato concessório", V(g.nProc)},
        {"Z12", "indProc", S, 1, 1, O1, "Indicador da origem do processo", VL(IndProcParaTexto(g.indProc), g.indProc)},
        {"Z13", "tpAto", S, 2, 2, O0, "Tipo do Ato Concessório", VL(TpAtoParaTexto(g.tpAto), g.tpAto), 0, 0, Q(g.tpAto != TtpAto::taNenhum)},
    };
    return k;
}

CatalogoNFe<TExporta> CatalogoExporta()
{
    using G = TExporta;
    static const CampoNFe<G> k[] = {
        {"ZA02", "UFSaidaPais", S, 2, 2, O1, "Sigla da UF onde ocorrerá o embarque dos produtos", V(g.UFSaidaPais), 3.1, 0, SEM,
         A(seFalso(SiglaUFValida(g.UFSaidaPais)))},
        {"ZA03", "xLocExporta", S, 1, 60, O1, "Local onde ocorrerá o embarque dos produtos", V(g.xLocExporta), 3.1},
        {"ZA04", "xLocDespacho", S, 1, 60, O0, "Local de Despacho", V(g.xLocDespacho), 3.1},
        {"ZA02", "UFEmbarq", S, 2, 2, O1, "Sigla da UF onde ocorrerá o embarque dos produtos", V(g.UFembarq), 0, 3.1, SEM,
         A(seFalso(SiglaUFValida(g.UFembarq)))},
        {"ZA03", "xLocEmbarq", S, 1, 60, O1, "Local onde ocorrerá o embarque dos produtos", V(g.xLocEmbarq), 0, 3.1},
    };
    return k;
}

CatalogoNFe<TCompra> CatalogoCompra()
{
    using G = TCompra;
    static const CampoNFe<G> k[] = {
        {"ZB02", "xNEmp", S, 1, 22, O0, "Nota de Empenho", V(g.xNEmp)},
        {"ZB03", "xPed", S, 1, 60, O0, "Pedido", V(g.xPed)},
        {"ZB04", "xCont", S, 1, 60, O0, "Contrato", V(g.xCont)},
    };
    return k;
}

CatalogoNFe<Tcana> CatalogoCana()
{
    using G = Tcana;
    static const CampoNFe<G> k[] = {
        {"ZC02", "safra", S, 4, 9, O0, "Identificação da safra", V(g.safra)},
        {"ZC03", "ref", S, 4, 9, O0, "Mês e ano de referência", V(g.ref)},
        {"ZC04", "forDia", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"ZC07", "qTotMes", D10, 1, 21, O1, "Quantidade Total do Mês", VL(ValorDecimal(g.qTotMes), g.qTotMes)},
        {"ZC08", "qTotAnt", D10, 1, 21, O1, "Quantidade Total Anterior", VL(ValorDecimal(g.qTotAnt), g.qTotAnt)},
        {"ZC09", "qTotGer", D10, 1, 21, O1, "Quantidade Total Geral", VL(ValorDecimal(g.qTotGer), g.qTotGer)},
        {"ZC10", "deduc", S, 0, 0, O0, "", SEM, SEM, 0, 0, SEM, SEM, Grupo},
        {"ZC13", "vFor", D2, 1, 15, O1, "Valor dos Fornecimentos", V(g.vFor)},
        {"ZC14", "vTotDed", D2, 1, 15, O1, "Valor Total da Dedução", V(g.vTotDed)},
        {"ZC15", "vLiqFor", D2, 1, 15, O1, "Valor Líquido dos Fornecimentos", V(g.vLiqFor)},
    };
    return k;
}

CatalogoNFe<TDeducCollectionItem> CatalogoDeduc()
{
    using G = TDeducCollectionItem;
    static const CampoNFe<G> k[] = {
        {"ZC11", "xDed", S, 1, 60, O1, "Descrição da Dedução", V(g.xDed)},
        {"ZC12", "vDed", D2, 1, 15, O1, "Valor da Dedução", V(g.vDed)},
    };
    return k;
}

CatalogoNFe<TinfRespTec> CatalogoInfRespTec()
{
    using G = TinfRespTec;
    static const CampoNFe<G> k[] = {
        {"#082", "CNPJ", E, 14, 14, O1, "CNPJ(MF)", V(g.CNPJ), 0, 0, SEM, SEM, FormaCampo::CNPJ},
        {"#083", "xContato", S, 2, 60, O1, "Nome da pessoa a ser contatada", V(g.xContato)},
        {"#084", "email", S, 6, 60, O1, "Endereço de E-mail", V(g.email)},
        {"#085", "fone", S, 7, 12, O1, "Telefone", V(g.fone)},
        {"#086", "idCSRT", I, 2, 2, O1, "Identificador do código de segurança do responsável técnico", VL(c.idCSRT, g.idCSRT), 0, 0,
         Q(c.idCSRT != 0 && !c.hashCSRT.isEmpty())},
        {"#087", "hashCSRT", S, 28, 28, O1, "Hash do token do código de segurança do responsável técnico", VL(c.hashCSRT, g.hashCSRT), 0, 0,
         Q(c.idCSRT != 0 && !c.hashCSRT.isEmpty())},
    };
    return k;
}

// ---- tax-reform groups: written by the INI text only; rates and amounts are exact decimals ----

namespace {
#define DZ_REFORMA(tag, campo) {"", tag, D10, 0, 21, O0, "", VL(ValorDecimal(g.campo), g.campo)}
#define DZ_REFORMA_INT(tag, campo) {"", tag, I, 0, 9, O0, "", V(g.campo)}
// gIBSUF, gIBSMun and gCBS: rate and amount of their own, then the same sub-groups.
#define DZ_REFORMA_ESFERA(aliquota, valor)                                                                     \
    DZ_REFORMA(#aliquota, aliquota), DZ_REFORMA(#valor, valor), DZ_REFORMA("vTribOp", vTribOp),              \
        DZ_REFORMA("pDif", gDif.pDif), DZ_REFORMA("vDif", gDif.vDif), DZ_REFORMA("vDevTrib", gDevTrib.vDevTrib), \
        DZ_REFORMA("pRedAliq", gRed.pRedAliq), DZ_REFORMA("pAliqEfet", gRed.pAliqEfet),                      \
        DZ_REFORMA_INT("CST", gDeson.CST), DZ_REFORMA_INT("cClassTrib", gDeson.cClassTrib),                   \
        DZ_REFORMA("vBC", gDeson.vBC), DZ_REFORMA("pAliq", gDeson.pAliq), DZ_REFORMA("vDeson", gDeson.vDeson)
} // namespace

CatalogoNFe<TIBSCBSSel> CatalogoIBSCBSSel()
{
    using G = TIBSCBSSel;
    static const CampoNFe<G> k[] = {
        DZ_REFORMA_INT("CST", CST),
        DZ_REFORMA_INT("cClassTrib", cClassTrib),
        {"", "indPerecimento", S, 0, 1, O0, "", VL(IndPerecimentoParaTexto(g.indPerecimento), g.indPerecimento)},
    };
    return k;
}

CatalogoNFe<Tseletivo> CatalogoSeletivo()
{
    using G = Tseletivo;
    static const CampoNFe<G> k[] = {DZ_REFORMA_INT("CST", CST), DZ_REFORMA_INT("cClassTrib", cClassTrib)};
    return k;
}

CatalogoNFe<TgImpSel> CatalogoGImpSel()
{
    using G = TgImpSel;
    static const CampoNFe<G> k[] = {
        DZ_REFORMA("vBCImpSel", vBCImpSel), DZ_REFORMA("pImpSel", pImpSel), DZ_REFORMA("pImpSelEspec", pImpSelEspec),
        {"", "uTrib", S, 0, 6, O0, "", V(g.uTrib)},  DZ_REFORMA("qTrib", qTrib),    DZ_REFORMA("vImpSel", vImpSel),
    };
    return k;
}

CatalogoNFe<TgIBSCBS> CatalogoGIBSCBS()
{
    using G = TgIBSCBS;
    static const CampoNFe<G> k[] = {DZ_REFORMA("vBC", vBC)};
    return k;
}

CatalogoNFe<TgIBSUF> CatalogoGIBSUF()
{
    using G = TgIBSUF;
    static const CampoNFe<G> k[] = {DZ_REFORMA_ESFERA(pIBSUF, vIBSUF)};
    return k;
}

CatalogoNFe<TgIBSMun> CatalogoGIBSMun()
{
    using G = TgIBSMun;
    static const CampoNFe<G> k[] = {DZ_REFORMA_ESFERA(pIBSMun, vIBSMun)};
    return k;
}

CatalogoNFe<TgCBS> CatalogoGCBS()
{
    using G = TgCBS;
    static const CampoNFe<G> k[] = {DZ_REFORMA_ESFERA(pCBS, vCBS)};
    return k;
}

CatalogoNFe<TgIBSCBSCredPres> CatalogoGCredPres()
{
    using G = TgIBSCBSCredPres;
    static const CampoNFe<G> k[] = {
        DZ_REFORMA_INT("cCredPres", cCredPres), DZ_REFORMA("pCredPres", pCredPres), DZ_REFORMA("vCredPres", vCredPres),
        DZ_REFORMA("vCredPresCondSus", vCredPresCondSus),
    };
    return k;
}

CatalogoNFe<TgIBSCBSMono> CatalogoGIBSCBSMono()
{
    using G = TgIBSCBSMono;
    static const CampoNFe<G> k[] = {
        DZ_REFORMA("qBCMono", qBCMono),           DZ_REFORMA("adRemIBS", adRemIBS),
        DZ_REFORMA("adRemCBS", adRemCBS),         DZ_REFORMA("vIBSMono", vIBSMono),
        DZ_REFORMA("vCBSMono", vCBSMono),         DZ_REFORMA("qBCMonoReten", qBCMonoReten),
        DZ_REFORMA("adRemIBSReten", adRemIBSReten), DZ_REFORMA("vIBSMonoReten", vIBSMonoReten),
        DZ_REFORMA("pCredPresIBS", pCredPresIBS), DZ_REFORMA("vCredPresIBS", vCredPresIBS),
        DZ_REFORMA("pCredPresCBS", pCredPresCBS), DZ_REFORMA("vCredPresCBS", vCredPresCBS),
        DZ_REFORMA("pDifIBS", pDifIBS),           DZ_REFORMA("vIBSMonoDif", vIBSMonoDif),
        DZ_REFORMA("pDifCBS", pDifCBS),           DZ_REFORMA("vCBSMonoDif", vCBSMonoDif),
        DZ_REFORMA("vTotIBSMono", vTotIBSMono),   DZ_REFORMA("vTotCBSMono", vTotCBSMono),
    };
    return k;
}

CatalogoNFe<TIBSCBSSelTot> CatalogoIBSCBSSelTot()
{
    using G = TIBSCBSSelTot;
    static const CampoNFe<G> k[] = {DZ_REFORMA("vBCIBSCBS", vBCIBSCBS), DZ_REFORMA("vTotNF", vTotNF)};
    return k;
}

CatalogoNFe<TgSel> CatalogoGSel()
{
    using G = TgSel;
    static const CampoNFe<G> k[] = {DZ_REFORMA("vBCSel", vBCSel), DZ_REFORMA("vImpSel", vImpSel)};
    return k;
}

CatalogoNFe<TgIBS> CatalogoGIBSTot()
{
    using G = TgIBS;
    static const CampoNFe<G> k[] = {DZ_REFORMA("vCresPres", vCresPres), DZ_REFORMA("vCredPresCondSus", vCredPresCondSus)};
    return k;
}

CatalogoNFe<TgIBSUFTot> CatalogoGIBSUFTot()
{
    using G = TgIBSUFTot;
    static const CampoNFe<G> k[] = {
        DZ_REFORMA("vDif", vDif), DZ_REFORMA("vDevTrib", vDevTrib), DZ_REFORMA("vDeson", vDeson), DZ_REFORMA("vIBSUF", vIBSUF),
    };
    return k;
}

CatalogoNFe<TgIBSMunTot> CatalogoGIBSMunTot()
{
    using G = TgIBSMunTot;
    static const CampoNFe<G> k[] = {
        DZ_REFORMA("vDif", vDif),       DZ_REFORMA("vDevTrib", vDevTrib), DZ_REFORMA("vDeson", vDeson),
        DZ_REFORMA("vIBSMun", vIBSMun), DZ_REFORMA("vIBSTot", vIBSTot),
    };
    return k;
}

CatalogoNFe<TgCBSTot> CatalogoGCBSTot()
{
    using G = TgCBSTot;
    static const CampoNFe<G> k[] = {
        DZ_REFORMA("vCresPres", vCresPres), DZ_REFORMA("vCredPresCondSus", vCredPresCondSus), DZ_REFORMA("vDif", vDif),
        DZ_REFORMA("vDevTrib", vDevTrib),   DZ_REFORMA("vDeson", vDeson),                     DZ_REFORMA("vCBS", vCBS),
    };
    return k;
}

CatalogoNFe<TgMono> CatalogoGMono()
{
    using G = TgMono;
    static const CampoNFe<G> k[] = {DZ_REFORMA("vTotIBSMono", vTotIBSMono), DZ_REFORMA("vTotCBSMono", vTotCBSMono)};
    return k;
}
