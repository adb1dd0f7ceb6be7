#include "app/fcadastrosclientes.h"

#include "app/formopener.h"
#include "data/dataset/dataset.h"

using namespace Qt::StringLiterals;

const QList<CadastroCliente>& cadastrosClientes()
{
    static const QList<CadastroCliente> linhas = {
        {{"TfConjuges", "Coju", false, "Busca sem resultado!!!", "", ""}, true},
        {{"TfReferencias", "Refc", false, "Busca sem resultado!!!", "", ""}, true},
        {{"TfLocalidades", "Loca", false, "Busca sem resultado", "", ""}, true},
        {{"TfClientesCarteiras", "Ccar", false, "Busca sem resultado", "", ""}, false},
        {{"TfZonas", "Zona", false, "Busca sem resultado", "", ""}, false},
        {{"TfFormasAtendimentos", "Frma", false, "Busca sem resultado", "", ""}, false},
        {{"TfDadosEndereco", "DadEnd", false, "Busca sem resultado!!!", "", ""}, true},
        {{"TfMotivosCanc", "Mtca", false, "Busca sem resultado!!!", "", ""}, false},
        {{"TfAgenda", "Agen", false, "Busca sem resultado!!!", "", ""}, false},
    };
    return linhas;
}

const CadastroCliente* cadastroCliente(const QString& classe)
{
    for (const CadastroCliente& c : cadastrosClientes()) {
        if (classe == QLatin1String(c.linha.classe))
            return &c;
    }
    return nullptr;
}

TfCadastroProduto* criaCadastroCliente(const CadastroCliente& c, RegistrosDeclarados& registros, SqlConnection& con)
{
    const QLatin1String classe(c.linha.classe);
    if (classe == "TfConjuges"_L1)
        return new TfConjuges(c.linha, registros, con);
    if (classe == "TfReferencias"_L1)
        return new TfReferencias(c.linha, registros, con);
    if (classe == "TfDadosEndereco"_L1)
        return new TfDadosEndereco(c.linha, registros, con);
    if (classe == "TfAgenda"_L1)
        return new TfAgenda(c.linha, registros, con);
    return new TfCadastroProduto(c.linha, registros, con);
}

TfConjuges::TfConjuges(const CadastroProduto& linha, RegistrosDeclarados& registros, SqlConnection& con,
                       QWidget* parent)
    : TfCadastroProduto(linha, registros, con, parent)
{
}

void TfConjuges::btnAlterarClick()
{
    TfCadastroProduto::btnAlterarClick();
    if (!editando())
        return;
    if (!DireitoOuSenha(conexao(), 33, 33, 31)) {
        btnDesfazerClick();
        return;
    }
    if (QWidget* e = editor(u"COJ_NOME"_s))
        e->setFocus();
}

bool TfConjuges::podeExcluir() { return DireitoOuSenha(conexao(), 34, 34, 31); }

void TfReferencias::btnAdicionarClick()
{
    TfCadastroProduto::btnAdicionarClick();
    if (cds().state() != Dataset::State::Insert)
        return;
    cds().fieldByName(u"REF_TIPO"_s).setValue(u"C"_s);
    if (QWidget* e = editor(u"REF_TIPO"_s))
        e->setFocus();
}

void TfDadosEndereco::btnAlterarClick()
{
    TfCadastroProduto::btnAlterarClick();
    if (!editando())
        return;
    // The supervisor's dialog opens under the register's own module: under 338 it could never open
    // for the very users who lack that right.
    if (!DireitoOuSenha(conexao(), 338, 338, 337)) {
        btnDesfazerClick();
        return;
    }
    if (QWidget* e = editor(u"DAD_CNPJ"_s))
        e->setFocus();
}

bool TfDadosEndereco::podeExcluir() { return DireitoOuSenha(conexao(), 339, 34, 31); }

void TfAgenda::btnAdicionarClick()
{
    TfCadastroProduto::btnAdicionarClick();
    if (cds().state() == Dataset::State::Insert)
        cds().fieldByName(u"AGE_SEXO"_s).setValue(u"M"_s);
}
