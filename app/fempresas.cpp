#include "app/fempresas.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "data/modules/dma.h"
#include "data/modules/registrosdeclarados.h"

using namespace Qt::StringLiterals;

bool autorizaEmpresas(SqlConnection& con, int perfil) { return DireitoOuSenha(con, perfil, perfil, 31); }

TfEmpresas::TfEmpresas(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent)
    : TfModelo(registros.declaracao(u"Empr"_s), registros.registro(u"Empr"_s), con, parent)
{
    setObjectName(u"fEmpresas"_s);
    gravaComEnter(u"EMP_FONE"_s);
}

void TfEmpresas::btnAdicionarClick()
{
    TfModelo::btnAdicionarClick();
    if (cds().state() != Dataset::State::Insert)
        return;  // refused (local mode)
    // The logged store's place is the likeliest one.
    const LoginSession& s = sessao();
    cds().fieldByName(u"EMP_UF"_s).setValue(s.storeText(u"LOJ_UF"_s));
    cds().fieldByName(u"EMP_CEP"_s).setValue(s.storeText(u"LOJ_CEP"_s));
    const QVariant municipio = s.store.value(u"MUN_CODIGO"_s);
    cds().fieldByName(u"EMP_CIDADE"_s)
        .setValue(municipio.isNull() ? QString()
                                     : primeiroValor(conexao(), u"SELECT MUN_NOME FROM MUNICIPIOS WHERE MUN_CODIGO = :CODIGO"_s,
                                                     municipio));
}

void TfEmpresas::btnAlterarClick()
{
    TfModelo::btnAlterarClick();
    if (!editando())
        return;
    if (!autorizaEmpresas(conexao(), 33)) {
        btnDesfazerClick();
        return;
    }
    if (QWidget* e = editor(u"EMP_NOME"_s))
        e->setFocus();
}

bool TfEmpresas::podeExcluir()
{
    return autorizaEmpresas(conexao(), 34);
}
