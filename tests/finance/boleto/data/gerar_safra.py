# Builds Banco Safra's reference CNAB 400 remittance from the record positions, independently of
# the C++ writer, and prints the hand-checked digits and barcode.
import os, sys, datetime
sys.dont_write_bytecode=True
from gerar_bic import rec, z, a, w, soma, fator, dv_geral

def dv(nn):
    r=soma(nn,9)%11
    return '1' if r==0 else '0' if r==1 else str(11-r)
def barras(venc, centavos, livre):
    c='4229'+fator(venc)+z(centavos,10)+livre
    return c[:4]+dv_geral(c)+c[4:]
ACD='01234'+'00012345'+'6'
h=rec(400,[(1,'01REMESSA01'),(12,a('COBRANCA',15)),(27,ACD),(47,a('LOJA EXEMPLO LTDA',30)),(77,'422'),
           (80,a('BANCO SAFRA',15)),(95,'######'),(392,'007'),(395,'000001')])
def det(seq, nn, ocorr, venc, valor, esp, instr, i3, campo206, dias, desc_tipo, mora_data='      '):
    return rec(400,[(1,'1'),(2,'02'),(4,'11222333000181'),(18,ACD),(38,a('TIT-'+str(nn),25)),(63,z(nn,9)),(86,mora_data),
        (102,'000'),(106,i3),(108,'1'),(109,ocorr),(111,a('NF1001-1',10)),(121,venc),(127,z(valor,13)),(140,'42200000'),
        (148,esp),(150,'N'),(151,'020125'),(157,instr),(161,z(0,13)),(174,'000000'),(180,z(0,13)),(193,z(0,13)),
        (206,campo206),(219,'01'),(221,z(52998224725,14)),(235,a('José da Conceição',40)),(275,a('Rua das Flores 100',40)),
        (315,a('Centro',10)),(327,'80010000'),(335,a('Curitiba',15)),(350,'PR'),(382,z(dias,3)),(388,desc_tipo),
        (389,'422'),(392,'007'),(395,z(seq,6))])
d1=det(2,71,'01','100325',150,'01','1600','00','210325'+'0200'+'000',0,'0')
d2=det(3,72,'04','100325',225,' X','0010','05',z(950,13),5,'1','130325')
t=rec(400,[(1,'9'),(369,z(2,8)),(377,z(375,15)),(392,'007'),(395,z(4,6))])
w('safra_remessa_400.rem',[h,d1,d2,t])
if __name__=='__main__':
    print('dv 71', dv(z(71,9)), soma(z(71,9),9))
    for n in range(1,100):
        if soma(z(n,9),9)%11==0: print('resto 0', n); break
    print('barras', barras(datetime.date(2025,3,10),15000,'7'+ACD+z(71,9)+'2'))
