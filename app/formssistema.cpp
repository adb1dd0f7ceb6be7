#include "app/formssistema.h"

#include "app/faplicacoes.h"
#include "app/falterarsenha.h"
#include "app/fconfigacessomenuprincipal.h"
#include "app/fmodulossistema.h"
#include "app/formopener.h"
#include "app/fperfismodulossistema.h"
#include "app/fsenha.h"

void registraFormsSistema(FormRegistry& registro, std::function<SqlConnection&()> con)
{
    registro.add(QStringLiteral("TfAplicacoes"), [con] { return new TfAplicacoes(con()); });
    registro.add(QStringLiteral("TfModulosSistema"), [con] { return new TfModulosSistema(con()); });
    registro.add(QStringLiteral("TfPerfisModulosSistema"), [con] { return new TfPerfisModulosSistema(con()); });
    registro.add(QStringLiteral("TfConfigAcessoMenuPrincipal"), [] { return new TfConfigAcessoMenuPrincipal; });
    registro.add(QStringLiteral("TfAlterarSenha"), [con] { return new TfAlterarSenha(con()); });
    registro.add(QStringLiteral("TfSenha10"), [con] { return new TfSenha10(con()); });
    registro.add(QStringLiteral("TfSenha2"), [con] { return new TfSenha2(con()); });
    registro.add(QStringLiteral("TfSenha1"), [con] { return new TfSenha1(con()); });
}
