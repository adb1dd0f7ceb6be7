#include "sales/fdmcomum.h"

#include "core/dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/secrets.h"
#include "core/usererror.h"
#include "data/dataset/dataset.h"
#include "data/dataset/field.h"
#include "data/dmcon.h"
#include "data/modules/businesshelpers.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "data/modules/loginsession.h"
#include "sales/dmv.h"
#include "sales/printing/davtextlayouts.h"
#include "sales/printing/textjob.h"
#include "sales/printing/textlayout.h"

#include <QDebug>
#include <QFile>

using namespace Qt::StringLiterals;

namespace DavPrint {

const std::vector<Route>& routes()
{
    static const std::vector<Route> table = {
        {{u"1"_s}, u"ImpVenda1"_s, u"ImpVenda1"_s, {}},
        {{u"2"_s}, u"ImpVenda2"_s, u"ImpVenda2"_s, u"consignacao"_s},
        {{u"6"_s}, u"ImpVenda6"_s, u"ImpVenda6"_s, {}},
        {{u"10"_s}, u"ImpVenda23"_s, {}, u"resumido"_s},
        {{u"13"_s}, u"ImpVenda13"_s, u"ImpVenda13"_s, {}},
        {{u"16"_s}, u"ImpVenda16"_s, u"ImpVenda76"_s, {}},
        {{u"23"_s}, u"ImpVenda23"_s, u"ImpVenda23"_s, {}},
        {{u"25"_s}, u"ImpVenda25"_s, u"ImpVenda25"_s, {}},
        {{u"29"_s}, u"ImpVenda29"_s, {}, {}},
        {{u"32"_s}, u"ImpVenda32"_s, u"ImpVenda32"_s, u"consignacao"_s},
        {{u"33"_s}, u"ImpVenda33"_s, u"ImpVenda33"_s, u"consignacao"_s},
        {{u"38"_s}, u"ImpVenda38"_s, u"ImpVenda38"_s, u"consignacao"_s},
        {{u"41"_s}, u"ImpVenda41"_s, u"ImpVenda41"_s, {}},
        {{u"42"_s}, u"ImpVenda42"_s, u"ImpVenda42"_s, {}},
        {{u"43"_s}, u"ImpVenda43"_s, u"ImpVenda43"_s, u"modelo"_s},
        {{u"46"_s}, u"ImpVenda46"_s, u"ImpVenda76"_s, u"consignacao"_s},
        {{u"47"_s}, u"ImpVenda47"_s, u"ImpVenda76"_s, u"consignacao"_s},
        {{u"49"_s}, u"ImpVenda49"_s, u"ImpVenda49"_s, {}},
        {{u"50"_s, u"51"_s, u"54"_s, u"60"_s, u"62"_s, u"63"_s, u"67"_s, u"71"_s, u"74"_s}, u"ImpVenda"_s, u"ImpVenda"_s, {}},
        {{u"52"_s}, u"ImpVenda52"_s, u"ImpVenda52"_s, {}},
        {{u"53"_s}, u"ImpVenda53"_s, u"ImpVenda76"_s, {}},
        {{u"55"_s}, u"ImpVenda55"_s, u"ImpVenda76"_s, {}},
        {{u"56"_s}, {}, u"ImpVenda56"_s, {}},
        {{u"57"_s}, {}, u"ImpVenda57"_s, {}},
        {{u"58"_s}, u"ImpVenda58"_s, u"ImpVenda58"_s, {}},
        {{u"69"_s}, u"ImpVenda69"_s, u"ImpVenda69"_s, {}},
        {{u"72"_s}, u"ImpVenda72"_s, u"ImpVenda72"_s, {}},
        {{u"75"_s}, u"ImpVenda75"_s, u"ImpVenda75"_s, u"modelo"_s},
        {{u"76"_s}, u"ImpVenda76"_s, u"ImpVenda76"_s, {}},
        {{u"A"_s}, u"ImpVendaA"_s, u"ImpVendaA"_s, {}},
        {{u"D"_s, u"K"_s, u"S"_s}, u"ImpVenda"_s, u"ImpVenda"_s, {}},
        {{u"T"_s}, u"ImpVendaT"_s, u"ImpVendaT"_s, {}},
    };
    return table;
}

QString routine(Caller caller, const QString& code)
{
    for (const Route& r : routes()) {
        if (!r.codes.contains(code))
            continue;
        QString name = caller == Caller::Sales ? r.sales : r.cash;
        // Rows of several codes reach the routine of the same number.
        if (name == QLatin1String("ImpVenda"))
            name += code;
        return name;
    }
    return caller == Caller::Cash ? u"ImpVenda76"_s : QString();
}

int numberPassed(Caller caller, const QString& code, int davNumber)
{
    static const QStringList reopened = {u"13"_s, u"25"_s, u"46"_s, u"47"_s, u"50"_s, u"S"_s};
    return caller == Caller::Cash || reopened.contains(code) ? davNumber : 0;
}

}  // namespace DavPrint

TfDmComum::TfDmComum(QWidget* parent) : QWidget(parent)
{
    escolheImpressora = [this] {
        return escolhaPadrao() ? escolhaPadrao()(configuracaoTexto) : TextPrintChoice{999, u"NENHUMA"_s};
    };
    conexao = []() -> SqlConnection& { return dmCon().conexao(); };
    arquivoIni = Paths::programIni();
    configuracaoTexto = lerConfigImpressaoTexto(Paths::underExec(u"Endereco.ini"_s));
    const auto texto = [this](const TextLayout::Layout& l) {
        return [this, &l](const QString& argumento, int numero) { imprimeTexto(l, numero, argumento); };
    };
    m_rotinas = {
        {u"ImpVenda41"_s, texto(DavTextLayouts::layout41())}, {u"ImpVenda43_1"_s, texto(DavTextLayouts::layout43())},
        {u"ImpVenda49"_s, texto(DavTextLayouts::layout49())}, {u"ImpVenda42"_s, texto(DavTextLayouts::layout42())},
        {u"ImpVenda52"_s, texto(DavTextLayouts::layout52())}, {u"ImpVenda56"_s, texto(DavTextLayouts::layout56())},
        {u"ImpVenda57"_s, texto(DavTextLayouts::layout57())}, {u"ImpVenda46"_s, texto(DavTextLayouts::layout46())},
        {u"ImpVenda47"_s, texto(DavTextLayouts::layout47())},
    };
}

std::function<TextPrintChoice(TextPrintSettings&)>& TfDmComum::escolhaPadrao()
{
    static std::function<TextPrintChoice(TextPrintSettings&)> escolha;
    return escolha;
}

void TfDmComum::LerINIPOSPrinter(int iModelo)
{
    ::LerINIPOSPrinter(VIRuPosPrinter1, arquivoIni, iModelo);
}

void TfDmComum::CortarPapel()
{
    LerINIPOSPrinter(1);
    const bool traduz = VIRuPosPrinter1.config.traduzirTags;
    VIRuPosPrinter1.config.traduzirTags = true;
    VIRuPosPrinter1.imprimir(u" \n \n \n \n \n"_s);
    VIRuPosPrinter1.cortarPapel(true);
    VIRuPosPrinter1.imprimir(u"</corte_total>"_s);
    VIRuPosPrinter1.config.traduzirTags = traduz;
}

SmtpSettings TfDmComum::LerConfigEmail()
{
    // The workstation's account as the program reads it everywhere (the password decrypted here
    // only, and stored encrypted when it was still in clear).
    const ConfigEmail e = ::LerConfigEmail(arquivoIni, Secrets::forInstallation());
    SmtpSettings c;
    if (!e.sEmailHost.isEmpty())
        c.host = e.sEmailHost;
    if (!e.sEmailPorta.isEmpty())
        c.port = e.sEmailPorta;
    c.user = e.sEmailUsuario;
    c.password = e.sEmailSenha;
    c.tls = e.sEmailTLS != QLatin1String("0");
    c.ssl = e.sEmailSSL != QLatin1String("0");
    return c;
}

bool TfDmComum::enviarEmail(const MailMessage& mensagem)
{
    try {
        const SmtpSettings config = LerConfigEmail();
        auto envio = criaEnvioEmail ? criaEnvioEmail(config) : std::make_unique<SmtpMailSender>(config);
        envio->send(mensagem);
    } catch (const UserError& e) {
        MostraMensagem(u"Erro no Envio do Email: "_s + (e.cause().isEmpty() ? e.message() : e.message() + u' ' + e.cause()),
                       MsgKind::Informacao);
        return false;
    }
    MostraMensagem(u"Email enviado com sucesso"_s, MsgKind::Informacao);
    return true;
}

void TfDmComum::VIRuCEP1BuscaEfetuada(const QList<EnderecoCep>& enderecos, Dataset* entrega, Dataset* cliente,
                                      Dataset* fornecedor)
{
    if (enderecos.isEmpty()) {
        MostraMensagem(u"Nenhum Endereço Encontrado"_s, MsgKind::Informacao);
        return;
    }
    for (const EnderecoCep& e : enderecos) {
        bool numero = false;
        e.codigoIbge.trimmed().toInt(&numero);
        if (!numero) {
            MostraMensagem(u"O endereço do CEP %1 veio sem um código IBGE válido; nada foi preenchido."_s.arg(e.cep),
                           MsgKind::Informacao);
            return;
        }
    }
    const auto editando = [](Dataset* ds) {
        return ds && (ds->state() == Dataset::State::Edit || ds->state() == Dataset::State::Insert);
    };
    struct Campos {
        Dataset* ds;
        const char* rua;
        const char* complemento;
        const char* bairro;
        const char* municipio;
        const char* uf;
    };
    const Campos alvos[] = {
        {entrega, "VEN_ENDCLI", "VEN_COMPLCLI", "VEN_BAIRROCLI", "VEN_MUNCLI", "VEN_UFCLI"},
        {cliente, "CLI_ENDERECO", "CLI_COMPL_ENDERECO", "CLI_BAIRRO", "MUN_CODIGO", "CLI_UF"},
        {fornecedor, "CRE_ENDERECO", "CRE_COMPL_ENDERECO", "CRE_BAIRRO", "MUN_CODIGO", "CRE_UF"},
    };
    for (const EnderecoCep& e : enderecos) {
        const QString texto = u"Cep: %1\rEndereço: %2 %3\rComplemento: %4\rBairro: %5\rCod.IBGE: %6\rMunicipio: %7/%8"_s.arg(
            e.cep, e.tipoLogradouro, e.logradouro, e.complemento, e.bairro, e.codigoIbge, e.municipio, e.uf);
        const Campos* alvo = nullptr;
        for (const Campos& c : alvos) {
            if (editando(c.ds)) {
                alvo = &c;
                break;
            }
        }
        if (!alvo) {
            MostraMensagem(texto, MsgKind::Informacao);
            continue;
        }
        Dataset& ds = *alvo->ds;
        ds.fieldByName(QString::fromLatin1(alvo->rua)).setAsString((e.tipoLogradouro + u' ' + e.logradouro).left(60));
        ds.fieldByName(QString::fromLatin1(alvo->complemento)).setAsString(e.complemento.left(40));
        ds.fieldByName(QString::fromLatin1(alvo->bairro)).setAsString(e.bairro.left(40));
        ds.fieldByName(QString::fromLatin1(alvo->municipio)).setAsInteger(e.codigoIbge.trimmed().toInt());
        ds.fieldByName(QString::fromLatin1(alvo->uf)).setAsString(e.uf.left(2));
    }
}

QString TfDmComum::chaveDeArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    // Keys are for the owner alone: a file others can read is not trusted.
    if (f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther))
        return {};
    QString chave = QString::fromLatin1(f.readAll()).trimmed();
    chave.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    return chave;
}

void TfDmComum::VIRuPosPrinter1GravarLog(const QString& ALogLine, bool& Tratado)
{
    qInfo().noquote() << "PosPrinter:" << ALogLine;
    Tratado = false;
}

void TfDmComum::CarregarImpressora()
{
    m_escolha = escolheImpressora();
}

void TfDmComum::defineRotina(const QString& nome, std::function<void(const QString&, int)> rotina)
{
    m_rotinas.insert(nome, std::move(rotina));
}

void TfDmComum::imprimeDav(DavPrint::Caller caller, const QString& codigo, int davNumero)
{
    QString nome = DavPrint::routine(caller, codigo);
    if (nome.isEmpty())
        return;
    QString argumento = u"0"_s;
    const auto perguntado = [this](const QString& titulo, const QString& texto, const QString& sugestao) {
        if (pergunta)
            return pergunta(titulo, texto, sugestao);
        if (titulo.isEmpty())  // a Sim/Não question
            return PerguntaConfirmacao(texto) == 1 ? u"Sim"_s : u"Não"_s;
        return PedeTexto(titulo, texto, sugestao).value_or(QString());
    };
    for (const DavPrint::Route& r : DavPrint::routes()) {
        if (!r.codes.contains(codigo))
            continue;
        if (r.ask == QLatin1String("modelo")) {
            const QString escolha = perguntado(u"Imprimir"_s, u"1 - Texto | 2 - Relatório"_s, u"1"_s);
            if (escolha != QLatin1String("1") && escolha != QLatin1String("2"))
                return;
            nome += u'_' + escolha;
        } else if (r.ask == QLatin1String("resumido") && caller == DavPrint::Caller::Sales) {
            if (perguntado({}, u"[Sim] - Gráfico | [Não] Texto ?"_s, u"Não"_s) != QLatin1String("Não")
                || perguntado({}, u"[Sim] - Resumido ? | [Não] Completo ?"_s, u"Sim"_s) != QLatin1String("Sim"))
                return;  // the sales form's own layouts
        } else if (r.ask == QLatin1String("consignacao") && Tdmv::exists()
                   && dmv().cdsVend().fieldByName(u"VEN_TIPO"_s).asString() == QLatin1String("C")) {
            argumento = perguntado(u"IMPRESSÃO DE CONSIGNAÇÃO"_s, u"Informe o Número:"_s,
                                   dmv().cdsCons().fieldByName(u"VCO_NUMERO"_s).asString());
        }
        break;
    }
    const int numero = DavPrint::numberPassed(caller, codigo, davNumero);
    const auto it = m_rotinas.constFind(nome);
    if (it != m_rotinas.constEnd()) {
        (*it)(argumento, numero);
        return;
    }
    // A model whose layout is still to come.
    m_chamadas << u"%1(%2,%3)"_s.arg(nome, argumento).arg(numero);
}

void TfDmComum::imprimeDavDaLoja(DavPrint::Caller caller, Dataset& cdsLoja, const Dataset& cdsCplo, int loja,
                                 int davNumero)
{
    if (!cdsLoja.locate(u"LOJ_CODIGO"_s, {loja}))
        return;
    const int parametro = caller == DavPrint::Caller::Sales ? 15 : 251;
    const QString codigo =
        cdsCplo.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, parametro}, u"CPL_PERFIL"_s).toString().trimmed();
    imprimeDav(caller, codigo, davNumero);
}

void TfDmComum::GravarImpressaoVdaRomMon(const QString& cModelo)
{
    static const QHash<QString, QString> campos = {
        {u"E"_s, u"VEN_IMP_ROMANEIO"_s}, {u"V"_s, u"VEN_IMP_COMPVENDA"_s}, {u"M"_s, u"VEN_IMP_MONTAGEM"_s}};
    Dataset& vend = dmv().cdsVend();
    vend.edit();
    if (campos.contains(cModelo))
        vend.fieldByName(campos.value(cModelo)).setAsString(u"S"_s);
    vend.post();
    if (vend.applyUpdates(0) > 0)
        vend.cancelUpdates();
}

void TfDmComum::marcaImpressaoPropria()
{
    Dataset& vend = dmv().cdsVend();
    vend.edit();
    if (vend.fieldByName(u"PP1_CODIGO"_s).asInteger() == 0)
        vend.fieldByName(u"PP1_CODIGO"_s).setAsInteger(99);
    if (vend.fieldByName(u"FP1_CODIGO"_s).asInteger() == 0)
        vend.fieldByName(u"FP1_CODIGO"_s).setAsInteger(1);
    vend.fieldByName(u"VEN_IMP_COMPVENDA"_s).setAsString(u"S"_s);
    vend.post();
    if (vend.applyUpdates(0) > 0)
        vend.cancelUpdates();
}

namespace fdmcomum_cpp {

TextLayout::Record registroAtual(const Dataset& ds)
{
    TextLayout::Record r;
    for (Field* f : ds.fields())
        r.values.insert(f->name(), f->value());
    return r;
}

// The lookup's column when the cache holds the code.
void procura(TextLayout::Record& lookups, const QString& chave, const QString& cache, const QString& campoCodigo,
             const QVariant& codigo, const QString& campo)
{
    if (!Tdma::exists() || codigo.isNull())
        return;
    try {
        Dataset& ds = dma().cache(cache);
        if (ds.active() && ds.locate(campoCodigo, {codigo}))
            lookups.values.insert(chave, ds.fieldByName(campo).value());
    } catch (const std::exception&) {
        // An unknown cache finds nothing: the line that needs it is left out.
    }
}

}  // namespace fdmcomum_cpp

TextLayout::Document TfDmComum::documentoDav()
{
    TextLayout::Document doc;
    Tdmv& v = dmv();
    doc.header = fdmcomum_cpp::registroAtual(v.cdsVend());
    Dataset& itve = v.cdsItve();
    for (itve.first(); !itve.eof(); itve.next())
        doc.items.push_back(fdmcomum_cpp::registroAtual(itve));
    Dataset& cons = v.cdsCons();
    for (cons.first(); !cons.eof(); cons.next())
        doc.consignments.push_back(fdmcomum_cpp::registroAtual(cons));
    if (Tdma::exists()) {
        try {
            Dataset& loja = dma().cache(u"cdsLoja"_s);
            if (loja.active())
                doc.store = fdmcomum_cpp::registroAtual(loja);
        } catch (const std::exception&) {
        }
    }
    fdmcomum_cpp::procura(doc.lookups, u"FUN_APELIDO"_s, u"cdsFunc"_s, u"FUN_CODIGO"_s, doc.header.values.value(u"FUN_CODIGO"_s),
            u"FUN_APELIDO"_s);
    fdmcomum_cpp::procura(doc.lookups, u"CLI_MUN_NOME"_s, u"cdsMuni"_s, u"MUN_CODIGO"_s, doc.header.values.value(u"MUN_CODIGO"_s),
            u"MUN_NOME"_s);
    return doc;
}

void TfDmComum::imprimeTexto(const TextLayout::Layout& layout, int iVen_numero, const QString& argumento)
{
    if (iVen_numero > 0)
        dmv().AbreVenda(iVen_numero);
    CarregarImpressora();
    const TextLayout::Document doc = documentoDav();
    const bool impresso = printTextJob(m_escolha, configuracaoTexto, [&] {
        return TextJob::encode(TextLayout::render(layout, doc, argumento));
    });
    if (!impresso)
        return;
    const bool primeira = doc.header.text(u"VEN_IMP_COMPVENDA"_s) == QLatin1String("N");
    switch (layout.recording) {
    case TextLayout::Recording::None: break;
    case TextLayout::Recording::MarkLetter:
        if (primeira)
            GravarImpressaoVdaRomMon(layout.recordingKind);
        break;
    case TextLayout::Recording::ConfirmKind:
        if (primeira)
            ConfirmaImpressao(conexao(), layout.recordingKind, doc.header.integer(u"VEN_NUMERO"_s));
        break;
    case TextLayout::Recording::Own: marcaImpressaoPropria(); break;
    }
    // Only a consignment the DAV has is marked; "0" prints them all and marks none.
    if (layout.marksConsignment && argumento != QLatin1String("0")
        && doc.header.text(u"VEN_TIPO"_s) == QLatin1String("C"))
        marcaConsignacao(argumento);
}

void TfDmComum::ImpVenda41(int n) { imprimeTexto(DavTextLayouts::layout41(), n); }
void TfDmComum::ImpVenda43_1(int n) { imprimeTexto(DavTextLayouts::layout43(), n); }
void TfDmComum::ImpVenda49(int n) { imprimeTexto(DavTextLayouts::layout49(), n); }
void TfDmComum::ImpVenda42(int n) { imprimeTexto(DavTextLayouts::layout42(), n); }
void TfDmComum::ImpVenda52(int n) { imprimeTexto(DavTextLayouts::layout52(), n); }
void TfDmComum::marcaConsignacao(const QString& numero)
{
    Dataset& cons = dmv().cdsCons();
    if (!cons.locate(u"VCO_NUMERO"_s, {numero.toInt()}))
        return;
    try {
        cons.edit();
        cons.fieldByName(u"VCO_IMPRESSO"_s).setAsString(u"S"_s);
        cons.post();
        if (dmv().cdsVend().applyUpdates(0) > 0)
            dmv().cdsVend().cancelUpdates();
    } catch (const std::exception&) {
        // The paper is printed; the consignment stays unmarked.
        dmv().cdsVend().cancelUpdates();
    }
}

void TfDmComum::ImpVenda46(const QString& c, int n) { imprimeTexto(DavTextLayouts::layout46(), n, c); }
void TfDmComum::ImpVenda47(const QString& c, int n) { imprimeTexto(DavTextLayouts::layout47(), n, c); }
void TfDmComum::ImpVenda56(int n) { imprimeTexto(DavTextLayouts::layout56(), n); }
void TfDmComum::ImpVenda57(int n) { imprimeTexto(DavTextLayouts::layout57(), n); }
