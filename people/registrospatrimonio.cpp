#include "people/registrospatrimonio.h"

#include "core/currency.h"
#include "data/dataset/dataset.h"

using namespace Qt::StringLiterals;

namespace {

using namespace declaracoes;

// The item's total follows quantity and price: the value being set times the other's.
Field::Validate total(const QString& outro)
{
    return [outro](Field& f, const QVariant& novo) {
        Dataset& ds = f.dataset();
        const QVariant v = novo.isNull() ? QVariant() : f.coerce(novo);
        const double valor = v.typeId() == qMetaTypeId<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
        const double vezes = ds.fieldByName(outro).isNull() ? 0.0 : ds.fieldByName(outro).asFloat();
        ds.fieldByName(u"IAC_TOTAL"_s).setValue(valor * vezes);
    };
}

}  // namespace

RegistrosPatrimonio::RegistrosPatrimonio(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto))
{
    DetailDeclaration itens = detalhe(
        u"Itac"_s, u"ITENSACO"_s, u"ACO_NUMERO;IAC_NUMERO"_s,
        u"SELECT I.*, B.BEM_TIPO, B.BEM_ESPECIFICACAO FROM ITENSACO I "
        u"INNER JOIN BENSPATRIMONIAIS B ON B.BEM_NUMERO = I.BEM_NUMERO "
        u"WHERE I.ACO_NUMERO = :ACO_NUMERO ORDER BY I.IAC_NUMERO"_s,
        u"GEN_NUMEROIAO"_s);
    itens.caption = u"F10 - Detalhes"_s;
    itens.ownPage = true;
    declara(RegisterDeclaration(u"Acob"_s, u"ACOBERTAMENTOS"_s, u"ACO_NUMERO"_s)
                .generator(u"GEN_NUMEROACO"_s)
                .descriptionField(u"ACO_NUM_DOC"_s)
                .select(u"SELECT A.*, C.CRE_NOME, L.CLI_NOME, J.LOJ_NOMEABR, S.SIT_DESCRICAO FROM ACOBERTAMENTOS A "
                        u"LEFT JOIN CREDORES C ON C.CRE_CODIGO = A.CRE_CODIGO "
                        u"LEFT JOIN CLIENTES L ON L.CLI_CODIGO = A.CLI_CODIGO "
                        u"LEFT JOIN LOJAS J ON J.LOJ_CODIGO = A.LOJ_CODIGO "
                        u"LEFT JOIN SITUACAO S ON S.SIT_CODIGO = A.SIT_CODIGO "
                        u"WHERE A.ACO_NUMERO = :ACO_NUMERO"_s)
                .field(u"ACO_NUMERO"_s, u"Número"_s).readOnly().at(0, 0)
                .field(u"ACO_DATA"_s, u"Data"_s).required().at(0, 1)
                .field(u"SIT_DESCRICAO"_s, u"Situação"_s).readOnly().at(0, 2)
                .field(u"LOJ_CODIGO"_s, u"Cód."_s).required().at(1, 0)
                .code(naLista(u"cdsLoja"_s, u"LOJ_CODIGO"_s, u"LOJA não cadastrada"_s, {{u"LOJ_NOMEABR"_s, u"LOJ_NOMEABR"_s}}))
                .field(u"LOJ_NOMEABR"_s, u"Loja"_s).readOnly().at(1, 1)
                .field(u"CLI_CODIGO"_s, u"Cliente ( no caso de venda )"_s).at(2, 0)
                .code(CodeCheck::byQuery(u"SELECT CLI_NOME FROM CLIENTES WHERE CLI_CODIGO = :CODIGO"_s,
                                         u"CLIENTE Não Cadastrado"_s, {{u"CLI_NOME"_s, u"CLI_NOME"_s}})
                          .search(u"Clie"_s, u"Pesquisa ( cliente )"_s))
                .field(u"CLI_NOME"_s, QString()).readOnly().at(2, 1)
                .field(u"CRE_CODIGO"_s, u"Fornecedor ( no caso de compra )"_s).at(3, 0)
                .code(CodeCheck::byQuery(u"SELECT CRE_NOME FROM CREDORES WHERE CRE_CODIGO = :CODIGO"_s,
                                         u"FORNECEDOR não cadastrado"_s, {{u"CRE_NOME"_s, u"CRE_NOME"_s}})
                          .search(u"Cred"_s, u"Pesquisa ( fornecedor )"_s))
                .field(u"CRE_NOME"_s, QString()).readOnly().at(3, 1)
                .field(u"ACO_ESPECIE"_s, u"Espécie"_s).required().at(4, 0)
                .choices(daListaFixa(u"cdsEspe"_s, u"ESP_CODIGO"_s, u"ESP_DESCRICAO"_s))
                .field(u"ACO_SERIE"_s, u"Série"_s).width(3).at(4, 1)
                .field(u"ACO_NUM_DOC"_s, u"No. Documento"_s).required().width(9).at(4, 2)
                .field(u"ACO_DT_DOC"_s, u"Data Emissão Doc"_s).required().at(5, 0)
                .field(u"ACO_IND_EMIT"_s, u"Indicador de Emissão"_s).required()
                .choices({{u"0"_s, u"PRÓPRIA"_s}, {u"1"_s, u"TERCEIROS"_s}}).at(5, 1)
                .field(u"ACO_CHAVE"_s, u"Chave eletrônica"_s).width(44).at(5, 2)
                .detail(itens)
                .detailField(u"BEM_NUMERO"_s, u"Número"_s).required()
                .code(CodeCheck::byQuery(u"SELECT BEM_TIPO, BEM_ESPECIFICACAO, BEM_VALOR FROM BENSPATRIMONIAIS "
                                         u"WHERE BEM_NUMERO = :CODIGO"_s,
                                         u"BEM não cadastrado"_s,
                                         {{u"BEM_TIPO"_s, u"BEM_TIPO"_s}, {u"BEM_ESPECIFICACAO"_s, u"BEM_ESPECIFICACAO"_s},
                                          {u"IAC_PRECO"_s, u"BEM_VALOR"_s}})
                          .search(u"Bens"_s, u"Pesquisa ( produtos )"_s))
                .detailField(u"BEM_TIPO"_s, u"Descrição do Tipo de Bem"_s).readOnly()
                .detailField(u"BEM_ESPECIFICACAO"_s, u"Especificação"_s).readOnly()
                .detailField(u"IAC_QTDE"_s, u"Qtde"_s).mask(u"###,###"_s).validator(total(u"IAC_PRECO"_s))
                .detailField(u"IAC_PRECO"_s, u"Prç. Unitário"_s).mask(u"###,##0.00"_s).validator(total(u"IAC_QTDE"_s))
                .detailField(u"IAC_TOTAL"_s, u"Total"_s).readOnly().mask(u"###,##0.00"_s));
}

