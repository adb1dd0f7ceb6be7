# Builds Citibank's reference CNAB 240 remittance from the record positions, independently of
# the C++ writer, and prints the hand-checked digit and barcode.
import os, sys, datetime
sys.dont_write_bytecode=True
from gerar_bic import rec, z, a, w, soma, fator, dv_geral

def dv(nn):
    r=soma(nn,9)%11
    return '0' if r<2 else str(11-r)
def barras(venc, centavos, livre):
    c='7459'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]
r=lambda f: rec(240,f)
# beneficiary: CNPJ 11222333000181, code CITI123, account 0987654321 digit 0
fh=r([(1,'74500000'),(18,'2'),(19,'11222333000181'),(33,a('CITI123',20)),(53,'00000'),(59,z(987654321,12)),
      (73,a('Loja Exemplo Ltda',30)),(103,a('CITIBANK',30)),(143,'1'),(144,'########'),(152,'######'),(158,z(7,6)),
      (164,'04001600')])
lh=r([(1,'74500011R01'),(14,'030'),(18,'2'),(19,z(11222333000181,15)),(34,a('CITI123',20)),(54,'00000'),
      (60,z(987654321,12)),(74,a('Loja Exemplo Ltda',30)),(184,'00000000'),(192,'########'),(200,'00000000')])
def P(reg, mov, nn, venc, valor, esp, protesto, mora):
    return r([(1,'74500013'),(9,z(reg,5)),(14,'P'),(16,mov),(18,'00000'),(24,z(987654321,12)),(38,z(nn,11)+dv(z(nn,11))),
        (58,'0'),(59,'1'),(61,'22'),(63,a('NF1001-1',10)),(78,venc),(86,z(valor,15)),(101,'00000'),(107,esp),(109,'N'),
        (110,'02012025'),(118,'100000000'),(127,z(mora,15)),(142,'1'),(143,'00000000'),(151,z(0,15)),(166,z(0,15)),
        (181,z(0,15)),(196,a('NF1001-1',25)),(221,protesto),(224,'2'),(228,'090000000000')])
def Q(reg, mov, aval_tipo, aval_doc, aval_nome):
    return r([(1,'74500013'),(9,z(reg,5)),(14,'Q'),(16,mov),(18,'1'),(19,z(52998224725,15)),(34,a('José da Conceição',40)),
        (74,a('Rua das Flores, 100',40)),(114,a('Centro',15)),(129,'80010000'),(137,a('Curitiba',15)),(152,'PR'),
        (154,aval_tipo),(155,aval_doc.ljust(15,'0')),(170,a(aval_nome,40)),(210,'000000000')])
p1=P(1,'01',1,'10032025',15000,'03','110',0)
q1=Q(2,'01','2','11444777000161','Mercado Boa Vista')
p2=P(3,'09',2,'20032025',10050,'99','300',12)
q2=Q(4,'09','0','','')
lt=r([(1,'74500015'),(18,z(6,6)),(24,z(2,6)),(30,z(25050,17)),(47,'0'*69)])
ft=r([(1,'74599999'),(18,'000001'),(24,z(8,6)),(30,'000000')])
w('citibank_remessa_240.rem',[fh,lh,p1,q1,p2,q2,lt,ft])
if __name__=='__main__':
    print('dv 1', dv(z(1,11)))
    print('barras', barras(datetime.date(2025,3,10),15000,'3'+'001'+'987654321'+z(1,11)+dv(z(1,11))))
