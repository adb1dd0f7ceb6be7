-- The prices, discounts, commissions, stock limits and promotion dates of a product in a store.

--@ column ESTOQUE.PRO_PRECO1
alter table estoque add pro_preco1 numeric(15,4)

--@ column ESTOQUE.PRO_PRECO2
alter table estoque add pro_preco2 numeric(15,4)

--@ column ESTOQUE.PRO_PRECO3
alter table estoque add pro_preco3 numeric(15,4)

--@ column ESTOQUE.PRO_PRECO4
alter table estoque add pro_preco4 numeric(15,4)

--@ column ESTOQUE.PRO_PRECO11
alter table estoque add pro_preco11 numeric(15,4)

--@ column ESTOQUE.PRO_PRECO12
alter table estoque add pro_preco12 numeric(15,4)

--@ column ESTOQUE.PRO_PRECO13
alter table estoque add pro_preco13 numeric(15,4)

--@ column ESTOQUE.PRO_PRECO14
alter table estoque add pro_preco14 numeric(15,4)

--@ column ESTOQUE.PRO_PRECOMINIMO
alter table estoque add pro_precominimo numeric(15,4)

--@ column ESTOQUE.PRO_DESCONTO1
alter table estoque add pro_desconto1 numeric(15,2)

--@ column ESTOQUE.PRO_DESCONTO2
alter table estoque add pro_desconto2 numeric(15,2)

--@ column ESTOQUE.PRO_DESCONTO3
alter table estoque add pro_desconto3 numeric(15,2)

--@ column ESTOQUE.PRO_DESCONTO4
alter table estoque add pro_desconto4 numeric(15,2)

--@ column ESTOQUE.PRO_COBDESEJADA
alter table estoque add pro_cobdesejada numeric(15,2)

--@ column ESTOQUE.EST_MINIMO
alter table estoque add est_minimo numeric(15,4)

--@ column ESTOQUE.EST_MAXIMO
alter table estoque add est_maximo numeric(15,4)

--@ column ESTOQUE.EST_MINIMORESERVA
alter table estoque add est_minimoreserva numeric(15,4)

--@ column ESTOQUE.PRO_COMISSAO
alter table estoque add pro_comissao numeric(15,2)

-- Writes the given values on the product's stock row of the store; TIPO is the caller's note
-- of why, and changes nothing here.
--@ procedure G_ATUAL_PRECOS
create or alter procedure g_atual_precos (
    pro_codigo varchar(14),
    loj_codigo integer,
    pro_preco1 numeric(15,4),
    pro_preco2 numeric(15,4),
    pro_preco3 numeric(15,4),
    pro_preco4 numeric(15,4),
    pro_precominimo numeric(15,4),
    pro_desconto1 numeric(15,4),
    pro_desconto2 numeric(15,4),
    pro_desconto3 numeric(15,4),
    pro_desconto4 numeric(15,4),
    pro_cobdesejada numeric(15,4),
    est_minimo numeric(15,4),
    est_maximo numeric(15,4),
    est_minimoreserva numeric(15,4),
    pro_comissao numeric(15,4),
    pro_comissao1 numeric(15,4),
    pro_comissao2 numeric(15,4),
    pro_comissao3 numeric(15,4),
    pro_comissao4 numeric(15,4),
    pro_preco11 numeric(15,4),
    pro_preco12 numeric(15,4),
    pro_preco13 numeric(15,4),
    pro_preco14 numeric(15,4),
    est_dtinipromocao date,
    est_dtfinpromocao date,
    tipo varchar(1))
as
begin
    update estoque set
        pro_preco1 = :pro_preco1,
        pro_preco2 = :pro_preco2,
        pro_preco3 = :pro_preco3,
        pro_preco4 = :pro_preco4,
        pro_precominimo = :pro_precominimo,
        pro_desconto1 = :pro_desconto1,
        pro_desconto2 = :pro_desconto2,
        pro_desconto3 = :pro_desconto3,
        pro_desconto4 = :pro_desconto4,
        pro_cobdesejada = :pro_cobdesejada,
        est_minimo = :est_minimo,
        est_maximo = :est_maximo,
        est_minimoreserva = :est_minimoreserva,
        pro_comissao = :pro_comissao,
        pro_comissao1 = :pro_comissao1,
        pro_comissao2 = :pro_comissao2,
        pro_comissao3 = :pro_comissao3,
        pro_comissao4 = :pro_comissao4,
        pro_preco11 = :pro_preco11,
        pro_preco12 = :pro_preco12,
        pro_preco13 = :pro_preco13,
        pro_preco14 = :pro_preco14,
        est_dtinipromocao = :est_dtinipromocao,
        est_dtfinpromocao = :est_dtfinpromocao
    where pro_codigo = :pro_codigo and loj_codigo = :loj_codigo;
end
