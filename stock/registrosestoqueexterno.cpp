#include "stock/registrosestoqueexterno.h"

#include "data/modules/registrolojas.h"

using namespace Qt::StringLiterals;

RegistrosEstoqueExterno::RegistrosEstoqueExterno(SqlConnection& con, Register::ListResolver listas,
                                                 ContextoCadastros contexto)
    : RegistrosDeclarados(con, std::move(listas), std::move(contexto))
{
    using namespace declaracoes;
    const QString fone = u"99-999999999;1;_"_s;
    declara(RegisterDeclaration(u"Lund"_s, u"LOJASUNIDADES"_s, u"LUN_CODIGO"_s)
                .caption(u"Dazuziv Ezirozired - Lojas Unidades"_s)
                .generator(u"GEN_CODIGOLUN"_s)
                .module(2)
                .descriptionField(u"LUN_NOME"_s)
                .listing(u"LISTAGEM DE LOJA UNIDADES "_s)
                .dataPage(u"Dados Cadastrais"_s)
                .field(u"LUN_CODIGO"_s, u"Código"_s).readOnly().width(8).at(0, 0)
                .field(u"LUN_NOME"_s, u"Nome"_s).required().upperCase().width(60).at(0, 1)
                .field(u"LUN_FANTASIA"_s, u"Fantasia"_s).upperCase().width(60).at(1, 0)
                    .hint(u"Fantasia (Informe o nome fantasia)"_s)
                .field(u"LUN_ENDERECO"_s, u"Endereço"_s).upperCase().width(60).at(2, 0)
                .field(u"LUN_NUMERO"_s, u"Número"_s).width(10).at(2, 1)
                .field(u"LUN_COMPL_ENDERECO"_s, u"Complemento Endereço"_s).upperCase().at(3, 0)
                .field(u"LUN_BAIRRO"_s, u"Bairro"_s).upperCase().at(3, 1)
                .field(u"LUN_CEP"_s, u"CEP"_s).mask(u"99999999;1;_"_s).width(9).at(4, 0)
                .field(u"MUN_CODIGO"_s, u"Código / Município"_s).width(8).at(4, 1)
                    .code(descricao(u"MUNICIPIOS"_s, u"MUN_CODIGO"_s, u"MUN_NOME"_s, u"MUN_NOME"_s,
                                    u"Município Não Cadastrado"_s)
                              .search(u"Muni"_s, u"Pesquisa ( município )"_s))
                .field(u"MUN_NOME"_s, u"Município"_s).readOnly().notInGrid().at(4, 2)
                .field(u"LUN_UF"_s, u"UF"_s).required().choices(ufsBrasil()).at(4, 3)
                .field(u"LUN_FONE"_s, u"Fone"_s).mask(fone).width(12).at(5, 0)
                .field(u"LUN_CELULAR"_s, u"Celular"_s).mask(fone).width(12).at(5, 1)
                .field(u"LUN_CONTATO"_s, u"Contato"_s).upperCase().at(5, 2)
                .field(u"LUN_CGF"_s, u"I.E"_s).at(6, 0)
                    .hint(u"IE (Informe somente números, sem ponto e traços)"_s)
                .field(u"LUN_CNPJ"_s, u"CNPJ / CPF"_s).at(6, 1)
                    .hint(u"CNPJ/CPF (Informe somente números, sem ponto e traços)"_s)
                .field(u"LUN_EMAIL"_s, u"Email"_s).at(7, 0)
                .field(u"LUN_SITE"_s, u"Site"_s).at(7, 1)
                .field(u"LUN_SITUACAO"_s, u"Situação"_s).required().choices(situacoes()).at(8, 0)
                .field(u"LOJ_CODIGO"_s, u"Cód. / Loja"_s).width(6).at(8, 1)
                    .code(descricao(u"LOJAS"_s, u"LOJ_CODIGO"_s, u"LOJ_NOMEABR"_s, u"LOJ_NOMEABR"_s,
                                    u"Loja Não Cadastrado"_s))
                .field(u"LOJ_NOMEABR"_s, u"Loja"_s).readOnly().notInGrid().at(8, 2)
                .field(u"LUN_DATACADASTRO"_s, u"Cadastro"_s).readOnly().notInGrid().at(9, 0)
                .field(u"LUN_DATAALTERACAO"_s, u"Alteração"_s).readOnly().notInGrid().at(9, 1));
}
