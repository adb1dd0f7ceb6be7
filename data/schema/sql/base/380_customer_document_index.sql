-- The customer found by its CPF or CNPJ (the register's model search, the sales counter, the
-- company lookup) reads one index entry instead of the whole table.

--@ index IDX_CLIENTES_CPF_CNPJ
create index idx_clientes_cpf_cnpj on clientes (cli_cpf_cnpj)
