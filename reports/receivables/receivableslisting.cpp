#include "reports/receivables/receivableslisting.h"

#include "core/dialogs.h"
#include "core/formatting.h"
#include "reports/engine/reporterror.h"
#include "reports/receivables/cobrancaexcel.h"
#include "reports/dmrela.h"
#include "reports/engine/reportdatasource.h"
#include "reports/receivables/encargosreceber.h"

namespace ReceivablesListing {

namespace {

using namespace ListingControls;

const QStringList kSimNaoTodos{QStringLiteral("1 - Sim"), QStringLiteral("2 - Não"), QStringLiteral("9 - Todos")};
const QStringList kSimNao{QStringLiteral("1 - Sim"), QStringLiteral("2 - Não")};

SimNao simNao(const FilterValues& v, const char* controle)
{
    switch (v.item(QString::fromLatin1(controle))) {
    case 0: return SimNao::Sim;
    case 1: return SimNao::Nao;
    default: return SimNao::Todos;
    }
}

QString periodo(const FilterValues& v)
{
    const QDate de = v.date(QStringLiteral("edtDeRec")), ate = v.date(QStringLiteral("edtAteRec"));
    return QStringLiteral("PERÍODO DE ") + de.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ATÉ ")
           + ate.toString(QStringLiteral("dd/MM/yyyy"));
}

// The first filter holding a code names the period line; the name is the looked-up one
// beside the code, empty when the code was typed without Enter.
QString linhaFiltros(const FilterValues& v, bool comZona)
{
    const struct {
        const char* codigo;
        const char* nome;
        const char* rotulo;
    } ordem[] = {{"edtCodigoRot", "edtRota", "ROTA: "},
                 {"edtCodigoCob", "edtCobrador", "COBRADOR: "},
                 {"edtCodigoVen", "edtVendedor", "VENDEDOR: "},
                 {"edtCodigoZon", "edtZona", "ZONA: "}};
    for (const auto& f : ordem) {
        if (!comZona && qstrcmp(f.codigo, "edtCodigoZon") == 0)
            break;
        if (!v.text(QString::fromLatin1(f.codigo)).isEmpty())
            return QString::fromLatin1(f.rotulo) + v.text(QString::fromLatin1(f.nome)) + QStringLiteral(" - ") + periodo(v);
    }
    return periodo(v);
}

TituloEncargos titulo(const ReportDataSource& d)
{
    return {ListingRules::money(d, QStringLiteral("REC_VALOR")), d.fieldValue(QStringLiteral("REC_DATAVENC")).toDate(),
            ListingRules::money(d, QStringLiteral("REC_VALORDESC")), ListingRules::money(d, QStringLiteral("FPG_DESCONTO"))};
}

enum class Parte { Dias, Juros, Multa, Desconto, Total };

// A column of the charges under the layout's rule, worked from the row and the run's parameters.
LayoutColumn encargo(const char* caption, const char* nome, qreal largura, RegraEncargos regra, Parte parte)
{
    auto cell = std::make_shared<NamedCell>();
    cell->name = QString::fromLatin1(nome);
    cell->row = [regra, parte](const ReportDataSource& d, const ListingHandOver& h, const ListingLayout&,
                               const LayoutColumn&, Currency& valor) {
        const Encargos e = calculaEncargos(regra, h.part<ParametrosEncargos>(), titulo(d));
        switch (parte) {
        case Parte::Dias: valor = Currency(); return FormataInteiro(qint64(e.dias));
        case Parte::Juros: valor = e.juros; break;
        case Parte::Multa: valor = e.multa; break;
        case Parte::Desconto: valor = e.desconto; break;
        case Parte::Total: valor = e.total; break;
        }
        return FormataValor(valor);
    };
    LayoutColumn c;
    c.caption = QString::fromUtf8(caption);
    c.field = QString::fromLatin1(nome);
    c.width = largura;
    c.align = Qt::AlignRight;
    c.cell = CellKind::Named;
    c.named = cell;
    c.total = parte != Parte::Dias;
    return c;
}

LayoutColumn campo(const char* caption, const char* field, qreal largura, Qt::Alignment align = Qt::AlignLeft,
                   bool total = false)
{
    LayoutColumn c;
    c.caption = QString::fromUtf8(caption);
    c.field = QString::fromLatin1(field);
    c.width = largura;
    c.align = align;
    c.total = total;
    return c;
}

ListingLayout porCliente(const char* nome, bool comZona)
{
    ListingLayout l;
    l.name = QString::fromLatin1(nome);
    l.title = QStringLiteral("LISTAGEM DE CONTAS A RECEBER POR CLIENTE");
    l.groupField = QStringLiteral("CLI_NOME");
    l.groupTotalsCaption = QStringLiteral("SUB-TOTAL:");
    l.totalsCaption = QStringLiteral("TOTAL:");
    l.countPrefix = QStringLiteral("Total de registros: ");
    l.periodText = [comZona](const FilterValues& v) { return linhaFiltros(v, comZona); };
    return l;
}

// Rule 1, the customer's full data.
ListingLayout rece01()
{
    const RegraEncargos r = RegraEncargos::ComMulta;
    ListingLayout l = porCliente("TfR_Rece01", true);
    l.groupHead = QStringLiteral("CLIENTE: {CLI_NOME} - {CLI_FANTASIA} END: {CLI_ENDERECO} - {CLI_NUMERO}, {CLI_BAIRRO}");
    l.columns = {campo("LJ", "LOJ_CODIGO", 6),        campo("NÚM.DOC.", "REC_DOC", 20),
                 campo("N.F.", "REC_NUMNF", 10),      campo("S", "REC_SITUACAO", 4),
                 campo("FORMA PAG", "FPG_DESCRICAO", 18), campo("DT. LANÇ.", "REC_DATALANC", 14),
                 campo("DT. VENC", "REC_DATAVENC", 14), campo("DT. CONC", "REC_DATACONC", 14),
                 campo("DT. VISITA", "REC_DATAVISITA", 14), encargo("D.ATR", "qrDias", 8, r, Parte::Dias),
                 campo("VL DOC", "REC_VALOR", 15, Qt::AlignRight, true), encargo("VL.MULT", "qrMulta", 13, r, Parte::Multa),
                 encargo("VL.JUROS", "qrJuros", 13, r, Parte::Juros), encargo("VL.DESC.", "qrDesconto", 13, r, Parte::Desconto),
                 encargo("TOTAL", "qrTotal", 15, r, Parte::Total)};
    return l;
}

// Rule 2, the name line; the discount only lowers the total.
ListingLayout rece14()
{
    const RegraEncargos r = RegraEncargos::SoJuros;
    ListingLayout l = porCliente("TfR_Rece14", false);
    l.groupHead = QStringLiteral("CLIENTE: {CLI_NOME} - {CLI_FONE} - {CLI_CELULAR} - CPF/CNPJ: {CLI_CPF_CNPJ}");
    l.columns = {campo("LJ", "LOJ_CODIGO", 6),       campo("NÚM.AUT.", "REC_CARTAO", 16),
                 campo("NÚM.CHQ", "REC_CHEQUE", 14),  campo("DOCUMENTO", "REC_DOC", 20),
                 campo("FORMA PAG", "FPG_DESCRICAO", 20), campo("DT. LANÇ.", "REC_DATALANC", 15),
                 campo("DT. VENC", "REC_DATAVENC", 15), encargo("D. ATR", "qrDias", 9, r, Parte::Dias),
                 campo("VALOR", "REC_VALOR", 16, Qt::AlignRight, true), encargo("JUROS", "qrJuros", 14, r, Parte::Juros),
                 encargo("TOTAL", "qrTotal", 16, r, Parte::Total)};
    l.columnHeaderBackground = QColor(0xF8, 0xF8, 0xF8);
    l.groupFooterBackground = QColor(0xF8, 0xF8, 0xF8);
    return l;
}

// Rule 3, the card's voucher and summary numbers.
ListingLayout rece35()
{
    const RegraEncargos r = RegraEncargos::JurosDescontoGravado;
    ListingLayout l = porCliente("TfR_Rece35", false);
    l.groupHead = rece01().groupHead;
    l.countPrefix = QStringLiteral("Qtd. Registros:");
    l.columns = {campo("LJ", "LOJ_CODIGO", 6),           campo("CV.CARTAO", "REC_CARTAO", 16),
                 campo("RV CARTAO", "REC_RESUMOCARTAO", 16), campo("DOCUMENTO", "REC_DOC", 20),
                 campo("S", "REC_SITUACAO", 4),           campo("FORMA PAG", "FPG_DESCRICAO", 18),
                 campo("DT. LANÇ.", "REC_DATALANC", 14),  campo("DT. VENC", "REC_DATAVENC", 14),
                 encargo("D. ATR", "qrDias", 8, r, Parte::Dias), campo("VL DOC", "REC_VALOR", 15, Qt::AlignRight, true),
                 encargo("VLR.JUROS", "qrJuros", 13, r, Parte::Juros),
                 encargo("VLR.DESC.", "qrDesconto", 13, r, Parte::Desconto), encargo("TOTAL", "qrTotal", 15, r, Parte::Total)};
    return l;
}

// Rule 2 with the bank's own number of the boleto.
ListingLayout rece38()
{
    ListingLayout l = rece14();
    l.name = QStringLiteral("TfR_Rece38");
    l.groupTotalsCaption = QStringLiteral("Sub-Total:");
    l.totalsCaption = QStringLiteral("Total:");
    l.summaryBackground = QColor(0xF8, 0xF8, 0xF8);
    l.columns.removeAt(2);
    l.columns[1] = campo("NOSSO NÚM. BANCO", "REC_NOSSONUMBANCOBOLETO", 30);
    return l;
}

// Rule 3, landscape, with the sale and the payment date; the group head names the guarantor.
ListingLayout rece39()
{
    const RegraEncargos r = RegraEncargos::JurosDescontoGravado;
    ListingLayout l = porCliente("TfR_Rece39", false);
    l.landscape = true;
    l.groupHead = rece01().groupHead + QStringLiteral(" - FIADOR: {FIA_NOME}");
    l.countPrefix = QStringLiteral("Qtd. de Registros: ");
    l.columns = {campo("LJ", "LOJ_CODIGO", 6),           campo("NÚM. DOC.", "REC_DOC", 24),
                 campo("NÚM.VDA", "VEN_NUMERO", 14),      campo("SIT", "REC_SITUACAO", 6),
                 campo("FORMA PAGAMENTO", "FPG_DESCRICAO", 30), campo("DT. LANÇ.", "REC_DATALANC", 16),
                 campo("DT. VENC", "REC_DATAVENC", 16),   campo("DT. PAG", "REC_DATAPAG", 16),
                 encargo("D. ATR", "qrDias", 10, r, Parte::Dias), campo("VL DOC", "REC_VALOR", 18, Qt::AlignRight, true),
                 encargo("VLR.JUROS", "qrJuros", 16, r, Parte::Juros),
                 encargo("VLR.DESC.", "qrDesconto", 16, r, Parte::Desconto), encargo("TOTAL", "qrTotal", 18, r, Parte::Total)};
    return l;
}

ListingModel modelo(int numero, const char* caption, ListingLayout layout)
{
    ListingModel m;
    m.number = numero;
    m.caption = QString::fromUtf8(caption);
    m.dataset = QStringLiteral("cdsRece01");
    m.shape = TdmRela::rece01Shape(QStringLiteral("{FIADOR}")) + QStringLiteral(" where {WHERE}");
    m.pieces = {QueryPiece{QStringLiteral("{FIADOR}"), QStringLiteral("cbFiadorBaseado"),
                           {SqlChoice{0, QStringLiteral("cli")}, SqlChoice{1, QStringLiteral("rec")}}}};
    m.emptyMessage = QStringLiteral("Nenhum registro a ser listado!!");
    m.layout = std::move(layout);
    return m;
}

ListingControl lookup(const char* nome, const char* caption, const char* nomeEdit, const char* tabela, const char* campo,
                      const char* chave, const char* naoCadastrado, const char* pesquisa, const char* botao,
                      const char* foco)
{
    return searched(code(nome, caption, nomeEdit, tabela, campo, chave, naoCadastrado), pesquisa, botao, foco);
}

const QString kPercentualInvalido = QStringLiteral("Percentual de juros ou de multa inválido!!!");

// The typed monthly interest and fine, decimal comma, four places; empty is zero.
std::optional<std::pair<Currency, Currency>> percentuais(const FilterValues& v)
{
    const auto percentual = [&v](const char* controle) -> std::optional<Currency> {
        const QString texto = v.text(QString::fromLatin1(controle));
        if (texto.isEmpty())
            return Currency();
        const std::optional<Currency> valor = Currency::parse(texto, QLatin1Char(','));
        return valor ? std::optional<Currency>(valor->rounded(4)) : std::nullopt;
    };
    const std::optional<Currency> taxa = percentual("edtTaxa"), multa = percentual("edtMulta");
    if (!taxa || !multa)
        return std::nullopt;
    return std::pair{*taxa, *multa};
}

}  // namespace

const ListingDeclaration& declaration()
{
    static const ListingDeclaration decl = [] {
        ListingDeclaration d;
        d.formClass = QStringLiteral("TfM_Rece01");
        d.caption = QStringLiteral("Dazuziv Ezirozired - Listagens de Contas a Receber");
        ListingControl formas = searched(plain("edtCodigosFormasPagamentos", "Formas de Pagamento(s) - ex: (1,2,3,..)",
                                               ControlKind::CodeList),
                                         "fpga", "btnPesqForm", "edtCodigosFormasPagamentos");
        formas.searchAppends = true;
        d.controls = {
            code("edtCodigoLoj", "Loja", "edtLoja", "LOJAS", "LOJ_NOMEABR", "LOJ_CODIGO", "LOJA não cadastrada!!!"),
            formas,
            choice("cbFormaPagamentoOriginal", "Forma de Pagamento Original", kSimNao, 1),
            lookup("edtCodigoRot", "Rota", "edtRota", "ROTAS", "ROT_NOME", "ROT_CODIGO", "ROTA não cadastrada!!!", "Rota",
                   "btnPesqRota", "edtCodigoZon"),
            lookup("edtCodigoZon", "Zona", "edtZona", "ZONAS", "ZON_NOME", "ZON_CODIGO", "ZONA não cadastrada", "Zona",
                   "btnPesqZona", "edtCodigoCob"),
            lookup("edtCodigoCob", "Cobrador", "edtCobrador", "PRESTADORES", "PRE_APELIDO", "PRE_CODIGO",
                   "COBRADOR não cadastrado!!!", "Pres", "btnPesqCobr", "edtCodigoVen"),
            lookup("edtCodigoVen", "Vendedor", "edtVendedor", "FUNCIONARIOS", "FUN_APELIDO", "FUN_CODIGO",
                   "VENDEDOR não cadastrado!!!", "Func", "btnPesqVend", "edtCodigoCor"),
            lookup("edtCodigoCor", "Corretor", "edtCorretor", "PRESTADORES", "PRE_NOME", "PRE_CODIGO",
                   "CORRETOR não cadastrado", "Pres", "btnPesqCorr", "edtCodigoCli"),
            lookup("edtCodigoCli", "Cliente/Fiador", "edtCliente", "CLIENTES", "CLI_NOME", "CLI_CODIGO",
                   "CLIENTE não cadastrado!!!", "Clie", "btnPesqClie", "edtCodigoDes"),
            lookup("edtCodigoDes", "Destino", "edtDestino", "DESTINOS", "DES_DESCRICAO", "DES_CODIGO",
                   "DESTINO não cadastrado.", "Dest", "btnPesqDest", "edtNumeroBem"),
            lookup("edtNumeroBem", "Número", "edtBem", "BENSPATRIMONIAIS", "BEM_TIPO", "BEM_NUMERO", "BEM não cadastrado",
                   "Bens", "btnPesqBem", "edtCodigoMun"),
            lookup("edtCodigoMun", "Municipio", "edtMunicipio", "MUNICIPIOS", "MUN_NOME", "MUN_CODIGO",
                   "MUNICÍPIO não cadastrado!!!", "Muni", "btnPesqMuni", "edtCodigoLoc"),
            lookup("edtCodigoLoc", "Localidade", "edtLocalidade", "LOCALIDADES", "LOC_NOME", "LOC_CODIGO",
                   "LOCALIDADE não cadastrada", "Loca", "btnPesqLoca", "edtCBEmpresa"),
            plain("edtCBEmpresa", "C/B Empresa", ControlKind::Text),
            plain("edtBairro", "Bairro", ControlKind::Text),
            plain("edtUF", "UF", ControlKind::Text),
            plain("edtNumeroLote", "Número Lote", ControlKind::Text),
            plain("edtCartao", "Número Cartão", ControlKind::Text),
            plain("edtResumo", "Número Resumo do Cartão no POS", ControlKind::Text),
            plain("edtTaxa", "Percentual de Juros Mensal", ControlKind::Decimal),
            plain("edtMulta", "Percentual de Multa por Atraso", ControlKind::Decimal),
            choice("cbSituacao", "Situação",
                   {QStringLiteral("1 - Abertos (todos)"), QStringLiteral("2 - Abertos Renegociados"),
                    QStringLiteral("3 - Liquidados (todos)"), QStringLiteral("4 - Cancelados"),
                    QStringLiteral("5 - Devolvidos"), QStringLiteral("6 - Renegociados"),
                    QStringLiteral("7 - Renegociados Liquidados")},
                   0),
            choice("cbData", "Data",
                   {QStringLiteral("1 - Lançamento"), QStringLiteral("2 - Vencimento"), QStringLiteral("3 - Pagamento"),
                    QStringLiteral("4 - Emissão Cheque"), QStringLiteral("5 - Remessa Bancária")},
                   1),
            choice("cbDesconto", "% Desconto Financeiro", kSimNao, 0),
            choice("cbConcessoes", "Títulos com Concessão de Data", kSimNaoTodos, 1),
            choice("cbIncobraveis", "Somente Títulos Incobráveis", kSimNaoTodos, 2),
            choice("cbConceito", "Conceito",
                   {QStringLiteral("1 - A"), QStringLiteral("2 - B"), QStringLiteral("3 - C"), QStringLiteral("4 - D"),
                    QStringLiteral("5 - E"), QStringLiteral("6 - F"), QStringLiteral("7 - G"), QStringLiteral("8 - H"),
                    QStringLiteral("9 - I"), QStringLiteral("10 - J"), QStringLiteral("11 - L"), QStringLiteral("12 - M"),
                    QStringLiteral("13 - N"), QStringLiteral("14 - O"), QStringLiteral("T  - Todos")},
                   14),
            choice("cbSPC", "Somente Clientes no SPC", kSimNaoTodos, 2),
            choice("cbCobranca", "Cliente com Perfil de Cobrança", kSimNaoTodos, 2),
            choice("cbEspecial", "Especial", kSimNaoTodos, 2),
            choice("cbOrigemDocumento", "Origem do Documento",
                   {QStringLiteral("1 - Vendas"), QStringLiteral("2 - O.S."), QStringLiteral("3 - Sistema"),
                    QStringLiteral("4 - Aluguel"), QStringLiteral("5 - Renegociação"), QStringLiteral("9 - Outros"),
                    QStringLiteral("T - Todos")},
                   6),
            choice("cbDocumentosRenegociados", "Inclui Documentos Renegociados", kSimNaoTodos, 2),
            choice("cbRemessaBancaria", "Remessa Bancária", kSimNaoTodos, 2),
            choice("cbConciliacaoIntegrada", "Conciliação Integradora de Cartões ", kSimNaoTodos, 2),
            choice("cbProtesto", "Protesto", kSimNaoTodos, 2),
            choice("cbFiadorBaseado", "Fiador Baseado em", {QStringLiteral("1 - Cliente"), QStringLiteral("2 - Venda")}, 0),
            choice("cbClienteFiador", "Cliente Fiador", kSimNao, 1),
            choice("cbValorOriginal", "Valor Pago Menor Valor Original", {QStringLiteral("1 - Sim"), QStringLiteral("9 - Todos")}, 1),
            choice("cbOrdem", "Ordem da Listagem", {QStringLiteral("1 - Nome"), QStringLiteral("2 - Cidade..Bairro..Nome")}, 0),
            plain("edtDeRen", "Data Inicial", ControlKind::Date),
            plain("edtAteRen", "Data Final", ControlKind::Date),
            plain("edtDeRec", "Data Inicial", ControlKind::Date),
            plain("edtAteRec", "Data Final", ControlKind::Date),
        };
        d.modelControl = QStringLiteral("cbModelo");
        d.startDate = QStringLiteral("edtDeRec");
        d.endDate = QStringLiteral("edtAteRec");
        d.storeControl = QStringLiteral("edtCodigoLoj");
        d.clause = [](const FilterValues& v, const ListingContext& c, int model) {
            const FiltrosReceber f = filtros(v, c, model);
            ListingClause saida = condicaoReceber(f);
            // The order goes with the condition, as the listing's query takes them.
            const QList<int> ordem = ordemReceber(f);
            if (saida.refusal.isEmpty() && !ordem.isEmpty())
                saida.filter.add(TdmRela::rece01Order(ordem));
            return saida;
        };
        d.models = {modelo(1, "1 - Com Dados Completo do Cliente", rece01()),
                    modelo(2, "2 - Somente com o Nome do Cliente", rece14()),
                    modelo(8, "8 - Com Dados Completo do Cliente e c/ Dados do Cartão - Retrato", rece35()),
                    modelo(9, "9 - Somente com o Nome do Cliente e Nosso Número Boleto", rece38()),
                    modelo(10, "10 - Com Dados Completo do Cliente Paisagem", rece39()),
                    // Written to the debtor spreadsheet instead of printed.
                    modelo(17, "17 - Cobrança para Excel", ListingLayout())};
        d.displayFormats = {{QStringLiteral("LOJ_CODIGO"), QString()}, {QStringLiteral("REC_DATAVENC"), QStringLiteral("dd/mm/yyyy")},
                            {QStringLiteral("REC_DATALANC"), QStringLiteral("dd/mm/yyyy")}};
        return d;
    }();
    return decl;
}

FiltrosReceber filtros(const FilterValues& v, const ListingContext& c, int model)
{
    const auto t = [&v](const char* controle) { return v.text(QString::fromLatin1(controle)); };
    FiltrosReceber f;
    f.de = v.date(QStringLiteral("edtDeRec"));
    f.ate = v.date(QStringLiteral("edtAteRec"));
    f.data = v.item(QStringLiteral("cbData")) + 1;
    f.situacao = v.item(QStringLiteral("cbSituacao")) + 1;
    f.modelo = model;
    f.ordem = v.item(QStringLiteral("cbOrdem")) + 1;
    f.dataServidor = c.serverDate;
    // A user tied to a store lists only that store's titles.
    f.loja = c.freeUser ? t("edtCodigoLoj") : QString::number(c.loginStore);
    f.formas = t("edtCodigosFormasPagamentos");
    f.formaOriginal = v.item(QStringLiteral("cbFormaPagamentoOriginal")) == 0;
    f.rota = t("edtCodigoRot");
    f.zona = t("edtCodigoZon");
    f.cobrador = t("edtCodigoCob");
    f.vendedor = t("edtCodigoVen");
    f.corretor = t("edtCodigoCor");
    f.cliente = t("edtCodigoCli");
    f.destino = t("edtCodigoDes");
    f.bem = t("edtNumeroBem");
    f.municipio = t("edtCodigoMun");
    f.localidade = t("edtCodigoLoc");
    f.contaBancaria = t("edtCBEmpresa");
    f.bairro = t("edtBairro");
    f.uf = t("edtUF");
    f.lote = t("edtNumeroLote");
    f.cartao = t("edtCartao");
    f.resumo = t("edtResumo");
    f.clienteFiador = v.item(QStringLiteral("cbClienteFiador")) == 0;
    f.concessoes = v.item(QStringLiteral("cbConcessoes")) == 0;
    f.incobraveis = simNao(v, "cbIncobraveis");
    f.protesto = simNao(v, "cbProtesto");
    f.spc = simNao(v, "cbSPC");
    f.especial = simNao(v, "cbEspecial");
    f.cobranca = simNao(v, "cbCobranca");
    f.conciliacao = simNao(v, "cbConciliacaoIntegrada");
    f.remessa = simNao(v, "cbRemessaBancaria");
    f.renegociados = simNao(v, "cbDocumentosRenegociados");
    static const int kOrigens[] = {1, 2, 3, 4, 5, 9};
    const int origem = v.item(QStringLiteral("cbOrigemDocumento"));
    f.origem = origem >= 0 && origem < 6 ? kOrigens[origem] : 0;
    static const QString kConceitos = QStringLiteral("ABCDEFGHIJLMNO");
    const int conceito = v.item(QStringLiteral("cbConceito"));
    if (conceito >= 0 && conceito < kConceitos.size())
        f.conceito = kConceitos.at(conceito);
    f.valorPagoMenor = v.item(QStringLiteral("cbValorOriginal")) == 0;
    f.deRen = v.date(QStringLiteral("edtDeRen"));
    f.ateRen = v.date(QStringLiteral("edtAteRen"));
    return f;
}

void setUp(ListingRunner& runner, std::function<QDateTime()> agora, std::function<QString()> pastaPlanilha)
{
    runner.prepare = [&runner, agora](const ListingModel&, const FilterValues& v, Dataset&, ListingHandOver& h,
                                      ListingLayout&) {
        const std::optional<std::pair<Currency, Currency>> taxas = percentuais(v);
        if (!taxas)
            return kPercentualInvalido;
        ParametrosEncargos& p = h.part<ParametrosEncargos>();
        p.taxaMensal = taxas->first;
        p.multa = taxas->second;
        p.descontoFinanceiro = v.item(QStringLiteral("cbDesconto")) == 0;
        p.dataServidor = runner.context().serverDate;
        p.dataEstacao = agora().date();
        return QString();
    };
    runner.divert = [&runner, agora, pastaPlanilha](const ListingModel& m, const FilterValues& v, Dataset& linhas,
                                                    ListingOutcome& saida) {
        if (m.number != 17)
            return false;
        const std::optional<std::pair<Currency, Currency>> taxas = percentuais(v);
        try {
            if (!taxas)
                saida.message = kPercentualInvalido;
            else
                saida.message = QStringLiteral("Planilha gravada em ")
                                + exportaCobranca(linhas, pastaPlanilha(), taxas->first, runner.context().serverDate,
                                                  agora());
        } catch (const ReportError& e) {
            saida.message = e.message();
        }
        MostraMensagem(saida.message);
        return true;
    };
}

FilterValues startValues(const QDate& serverDate)
{
    FilterValues v = defaultValues(declaration(), serverDate);
    return v;
}

}  // namespace ReceivablesListing
