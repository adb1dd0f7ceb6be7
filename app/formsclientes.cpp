#include "app/formsclientes.h"

#include "app/fcadastrosclientes.h"
#include "app/fclientescontatosemails.h"
#include "app/fconfigsms.h"
#include "core/inifile.h"
#include "core/paths.h"
#include "platform/sms/modemserial.h"
#include "app/formopener.h"
#include "app/frotasregioes.h"
#include "core/dialogs.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "registers/dmc.h"
#include "data/modules/dmb.h"
#include "data/modules/registrosbasicos.h"
#include "core/secrets.h"
#include "core/settings.h"
#include "platform/estacao.h"
#include "platform/geocode.h"
#include "platform/gui/navegador.h"
#include "registers/fclientes.h"
#include "registers/fconsultacnpj.h"
#include "reports/datasetreportsource.h"
#include "reports/engine/reporterror.h"
#include "reports/engine/reportpreview.h"
#include "reports/fr_fich.h"
#include "ui/search/fpesquisas.h"

#include <QCoreApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

AmbienteClientes ambienteDoLogin(std::function<SqlConnection&()> con)
{
    AmbienteClientes a;
    a.temDireito = [](int n) { return Tdma::exists() && dma().sessao().hasRight(n); };
    a.autoriza = [con](int n) { return SolicitaSenhaPerfil(con(), u"USU_PERFIS"_s, n, 31); };
    a.dataServidor = [] {
        if (!Tdma::exists())
            return QDate::currentDate();
        const QDate d = dma().DataServidor.isValid() ? dma().DataServidor : dma().sessao().dataServidor;
        return d.isValid() ? d : QDate::currentDate();
    };
    a.modoLocal = [] { return TdmCon::exists() && dmCon().lModoLocal(); };
    a.variavelLoja = [](const QString& v) { return Tdma::exists() ? dma().sessao().text(v) : QString(); };
    a.usuario = Tdma::exists() ? dma().sessao().usuario : 0;
    a.abreLink = [](const QString& link) { return Navegador::abre(link); };
    a.modeloSaudacao = LerIni(u"Ravo.ini"_s, u"WHATSAPP"_s, u"MENSAGEM"_s);
    if (TdmCon::exists())
        a.pastaDocumentos = dmCon().config().sCaminhoGed;
    a.geocodifica = [](const QString& endereco) -> std::optional<std::pair<double, double>> {
        // The service's address and key are settings; the key is kept encrypted there.
        TGeoCode g;
        const QString base = LerIni(u"Endereco.ini"_s, u"GEOCODE"_s, u"URL"_s).trimmed();
        if (!base.isEmpty())
            g.EnderecoBase = base;
        const QString chave = LerIni(u"Endereco.ini"_s, u"GEOCODE"_s, u"CHAVE"_s).trimmed();
        g.APIKey = Secrets::isEncrypted(chave) ? Secrets::forInstallation().decryptOr(chave, QString()) : chave;
        QCoreApplication::processEvents();
        if (!g.DoGeocode(endereco))
            return std::nullopt;
        return std::pair{g.Latitude, g.Longitude};
    };
    return a;
}

std::optional<qint64> pesquisa(const QString& kind);

AmbienteCNPJ ambienteCNPJ()
{
    AmbienteCNPJ a;
    if (Tdma::exists()) {
        const LoginSession& s = dma().sessao();
        a.dataServidor = [] {
            return dma().DataServidor.isValid() ? dma().DataServidor : dma().sessao().dataServidor;
        };
        a.usuario = s.usuario;
        a.loja = s.loja;
        a.ufLoja = s.storeText(u"LOJ_UF"_s);
        a.municipioLoja = s.store.value(u"MUN_CODIGO"_s).toLongLong();
        a.tabelaPreco = s.text(u"loj_perfil5"_s);
    }
    a.pesquisa = pesquisa;
    return a;
}

std::optional<qint64> pesquisa(const QString& kind)
{
    if (!Tdmp::exists())
        return std::nullopt;
    dmp().sTabela = kind;
    int codigo = 0;
    QString descricao;
    if (!TfPesquisas::Pesquisa(codigo, descricao))
        return std::nullopt;
    return codigo;
}

}  // namespace

void registraFormsClientes(FormRegistry& registro, std::function<SqlConnection&()> con)
{
    programaClientes().ambiente = [con] { return ambienteDoLogin(con); };
    programaClientes().pesquisa = pesquisa;
    // The printouts: a failed preview says so and reports false (the consent term then stays
    // unmarked).
    const auto mostra = [](BandReport& r) {
        try {
            ReportPreview::showModal(r);
            return true;
        } catch (const UserError& e) {
            MostraMensagem(e.message());
            return false;
        }
    };
    programaClientes().previaLgpd = [mostra](Dataset& clie, const QStringList& loja) {
        DatasetReportSource fonte(clie);
        TfR_Lgpd01 termo(fonte);
        termo.qrLoja->caption = loja.value(0);
        return mostra(termo.qrR_Lgpd);
    };
    programaClientes().previaHistorico = [mostra](Dataset& hisc, const QStringList& loja, const QString& cliente) {
        DatasetReportSource fonte(hisc);
        TfR_Fich07 historico(fonte);
        historico.qrLoja->caption = loja.value(0);
        historico.qrCliente->caption = cliente;
        return mostra(historico.qrR_Fich);
    };
    programaClientes().previaFicha = [mostra](Dataset& clie, const QStringList& loja) {
        DatasetReportSource fonte(clie);
        TfR_Fich02 ficha(fonte);
        ficha.qrLoja->caption = loja.value(0);
        ficha.qrEndereco->caption = loja.value(1);
        ficha.qrFones->caption = loja.value(2);
        return mostra(ficha.qrR_Fich);
    };
    // The main window's registry lives as long as the program.
    programaClientes().abreForm = [&registro](const QString& classe, const QString& titulo, int modulo) {
        AbreFormPorNome(registro, classe, titulo, u"USU_PERFIS"_s, QString(), modulo);
    };
    programaClientes().abreArquivo = [](const QString& caminho) {
        return Navegador::abre(QUrl::fromLocalFile(caminho).toString());
    };
    // The history's purchases open in the sales form or the fiscal exits form; a window not built
    // yet says so through the opener.
    programaClientes().abreDocumento = [&registro](bool venda, qint64) {
        if (venda)
            AbreFormPorNome(registro, u"TfVendas"_s, u"Vendas"_s, u"USU_PERFIS"_s, QString(), 31);
        else
            AbreFormPorNome(registro, u"TfSaidasApoio"_s, u"Saídas"_s, u"USU_PERFIS"_s, QString(), 31);
    };
    // The customer's small registers and the call centre's: rows of one table.
    for (const CadastroCliente& c : cadastrosClientes()) {
        const CadastroCliente* linha = &c;
        registro.add(QLatin1String(c.linha.classe), [linha, con]() -> QDialog* {
            return criaCadastroCliente(*linha, linha->moduloClientes ? static_cast<RegistrosDeclarados&>(dmc().registros())
                                                                     : dmb().registros(),
                                       con());
        });
    }
    // The contact chooser shows what its caller loaded into Tdmc.cdsInfoCont.
    registro.add(u"TfClientesContatosEmails"_s, [] {
        Dataset* contatos = dmc().cdsInfoContCarregado();
        return new TfClientesContatosEmails(contatos ? *contatos : dmc().cdsInfoCont(0), dma().lResposta);
    });
    // The SMS modem on this workstation's serial ports, its choice kept beside the program.
    registro.add(u"TfConfigSMS"_s, [] {
        auto modem = std::make_unique<ModemSmsSerial>(
            [](const QString& porta) { return dispositivoDaPorta(IniFile(TdmCon::arquivoEndereco()), porta); });
        return new TfConfigSMS(std::move(modem), Paths::underExec(u"RavoSMS.ini"_s));
    });
    registro.add(u"TfRotas"_s, [con, &registro] { return new TfRotas(dmc().registros(), con(), &registro); });
    registro.add(u"TfClientes"_s, [con] { return new TfClientes(dmc().registros(), ambienteDoLogin(con)); });
    const FormFactory consultaCNPJ = []() -> QDialog* {
        return new TfConsultaCNPJ(dmb().registros(), dmc().registros(), ambienteCNPJ());
    };
    registro.add(u"TfConsultaCNPJ"_s, consultaCNPJ);
    // Ctrl+J of the customer windows: the lookup only with the internet reachable.
    programaClientes().consultaCNPJ = [consultaCNPJ] {
        if (!Estacao::conectadoInternet()) {
            MostraMensagem(u"Internet Indisponível!"_s);
            return;
        }
        AbreFormPerfil(consultaCNPJ, u"USU_PERFIS"_s, QString(), 31);
    };
    registro.add(u"TfClientesResumido"_s,
                 [con] { return new TfClientesResumido(dmc().registros(), ambienteDoLogin(con)); });
}
