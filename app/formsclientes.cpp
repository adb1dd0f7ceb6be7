#include "app/formsclientes.h"

#include "app/formopener.h"
#include "data/dmcon.h"
#include "data/modules/dma.h"
#include "data/modules/dmp.h"
#include "registers/dmc.h"
#include "registers/fclientes.h"
#include "ui/search/fpesquisas.h"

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
    registro.add(u"TfClientes"_s, [con] { return new TfClientes(dmc().registros(), ambienteDoLogin(con)); });
    registro.add(u"TfClientesResumido"_s,
                 [con] { return new TfClientesResumido(dmc().registros(), ambienteDoLogin(con)); });
}
