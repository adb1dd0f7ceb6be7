#include "sales/forms/formsvendas.h"

#include "app/formopener.h"
#include "core/secrets.h"
#include "core/settings.h"
#include "data/dataset/datasethelpers.h"
#include "data/dmcon.h"
#include "data/dataset/dataset.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/registrosdeclarados.h"
#include "platform/gui/navegador.h"
#include "registers/fclientes.h"
#include "sales/dmv.h"
#include "sales/forms/fvendas.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace formsvendas {

QVariant parametroDaLoja(int loja, int numero, const QString& coluna)
{
    try {
        Dataset& p = listasDoLogin()(u"cdsCplo"_s);
        if (!p.active() || !p.findField(coluna))
            return {};
        return p.lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {loja, numero}, coluna);
    } catch (const DatasetError&) {
        return {};  // before the login's lists exist
    }
}

}  // namespace formsvendas

AmbienteVendas ambienteVendasDoLogin()
{
    AmbienteVendas a;
    a.direito = [](int n) {
        if (!Tdma::exists())
            return QString();
        const LoginSession& s = dma().sessao();
        if (s.usuario == 1)
            return u"S"_s;
        return s.user.value(u"USU_PERFIS"_s).toString().mid(n - 1, 1);
    };
    a.autoriza = [](int n) {
        iUsuarioAutorizou() = 0;
        return SolicitaSenhaPerfil(dmCon().conexao(), u"USU_PERFIS"_s, n, 9);
    };
    a.autorizador = [] { return iUsuarioAutorizou(); };
    a.dataServidor = [] {
        if (!Tdma::exists())
            return QDate::currentDate();
        const QDate d = dma().DataServidor.isValid() ? dma().DataServidor : dma().sessao().dataServidor;
        return d.isValid() ? d : QDate::currentDate();
    };
    a.parametro = [](int loja, int n) {
        return formsvendas::parametroDaLoja(loja, n, u"CPL_PERFIL"_s).toString();
    };
    a.valorParametro = [](int loja, int n) {
        const QVariant x = formsvendas::parametroDaLoja(loja, n, u"CPL_VALOR"_s);
        return x.isNull() ? Currency() : x.value<Currency>();
    };
    a.funcionarioCliente = [](int cliente) {
        try {
            Dataset& f = listasDoLogin()(u"cdsFunc"_s);
            return f.active() && f.findField(u"CLI_CODIGO"_s) && !f.lookup(u"CLI_CODIGO"_s, {cliente}, u"FUN_CODIGO"_s).isNull();
        } catch (const DatasetError&) {
            return false;
        }
    };
    a.abreLink = [](const QString& link) { return Navegador::abre(link); };
    const auto daLista = [](const QString& lista, const QString& chave, const QString& coluna) {
        return [lista, chave, coluna](int codigo) {
            try {
                Dataset& d = listasDoLogin()(lista);
                if (!d.active() || !d.findField(coluna))
                    return QString();
                return d.lookup(chave, {codigo}, coluna).toString();
            } catch (const DatasetError&) {
                return QString();
            }
        };
    };
    a.apelidoVendedor = daLista(u"cdsFunc"_s, u"FUN_CODIGO"_s, u"FUN_APELIDO"_s);
    a.fantasiaLoja = daLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJ_FANTASIA"_s);
    if (Tdma::exists()) {
        const LoginSession& s = dma().sessao();
        a.usuario = s.usuario;
        a.loja = s.loja;
        a.funcionario = s.user.value(u"FUN_CODIGO"_s).toInt();
        a.livre = s.user.value(u"USU_LIVRE"_s).toString().trimmed();
        a.tabelasPreco = s.user.value(u"USU_TABELAPRECOSVENDA"_s).toString().trimmed();
        a.operacoes = &dma().operacoes();
    }
    return a;
}

void registraFormsVendas(FormRegistry& registro)
{
    ProgramaVendas& p = programaVendas();
    p.ambiente = ambienteVendasDoLogin;
    // The generic search the customer windows were given.
    p.pesquisa = [](const QString& kind) -> std::optional<int> {
        if (!programaClientes().pesquisa)
            return std::nullopt;
        const std::optional<qint64> codigo = programaClientes().pesquisa(kind);
        return codigo ? std::optional<int>(int(*codigo)) : std::nullopt;
    };
    p.cadastroCliente = [](bool resumido, qint64 cliente) {
        return resumido ? TfClientesResumido::Executar(cliente) : TfClientes::Executar(cliente);
    };
    // The main window's registry lives as long as the program.
    p.abreForm = [&registro](const QString& classe, const QString& titulo, int modulo) {
        AbreFormPorNome(registro, classe, titulo, u"USU_PERFIS"_s, QString(), modulo);
    };
    p.fotos = [] {
        AmbienteFotos a;
        if (TdmCon::exists())
            a.pastaDocumentos = dmCon().config().sCaminhoGed;
        a.enderecoServico = LerIni(u"Endereco.ini"_s, u"KAPI"_s, u"URL"_s).trimmed();
        // The store's token, read and decrypted only when a photo is asked for.
        a.token = [] {
            if (!Tdma::exists() || !TdmCon::exists())
                return QString();
            const QString guardado =
                ConsultaCampo(dmCon().conexao(), u"LOJAS"_s, u"LOJ_TOKEN_KAPI"_s, u"LOJ_CODIGO"_s, dma().sessao().loja);
            return Secrets::isEncrypted(guardado) ? Secrets::forInstallation().decryptOr(guardado, QString()) : guardado;
        };
        return a;
    };
    p.abreArquivo = [](const QString& caminho) { return Navegador::abre(QUrl::fromLocalFile(caminho).toString()); };
    p.cria = [](int numero) { return new TfVendas(dmv(), dmCon().conexao(), ambienteVendasDoLogin(), numero); };
    registro.add(u"TfVendas"_s, [] { return programaVendas().cria(0); });
    // A purchase of the customer's history opens here on its DAV; fiscal exits keep their way.
    auto anterior = programaClientes().abreDocumento;
    programaClientes().abreDocumento = [anterior](bool venda, qint64 numero) {
        if (venda) {
            if (VerificaPerfilUsuario(9))
                TfVendas::Executar(int(numero));
            return;
        }
        if (anterior)
            anterior(venda, numero);
    };
}
