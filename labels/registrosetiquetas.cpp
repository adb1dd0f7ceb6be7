#include "labels/registrosetiquetas.h"

using namespace Qt::StringLiterals;

RegistrosEtiquetas::RegistrosEtiquetas(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto))
{
    // A printer row names its store by code; the short name comes along for the grid.
    declara(RegisterDeclaration(u"Etiq"_s, u"ETIQUETAS"_s, u"ETQ_CODIGO"_s)
                .generator(u"GEN_CODIGOETQ"_s)
                .select(u"SELECT E.*, L.LOJ_NOMEABR FROM ETIQUETAS E "
                        u"LEFT JOIN LOJAS L ON L.LOJ_CODIGO = E.LOJ_CODIGO WHERE E.ETQ_CODIGO = :ETQ_CODIGO"_s)
                .field(u"ETQ_CODIGO"_s, u"Código"_s).readOnly()
                .field(u"ETQ_IMPRESSORA"_s, u"Impressora"_s)
                .field(u"ETQ_MODELO"_s, u"Modelo"_s)
                .field(u"ETQ_PORTA"_s, u"Porta"_s)
                .field(u"ETQ_PLANO"_s, u"Plano"_s)
                .field(u"ETQ_FORMA"_s, u"Forma"_s)
                .field(u"ETQ_CBARRA"_s, u"Código de barras"_s)
                .field(u"ETQ_DLL"_s, u"Biblioteca"_s)
                .field(u"LOJ_CODIGO"_s, u"Loja"_s)
                .descriptionField(u"ETQ_IMPRESSORA"_s));
}
