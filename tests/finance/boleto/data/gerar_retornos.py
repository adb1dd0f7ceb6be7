# Builds Banco do Brasil return fixtures from the record positions, independently of the C++ writer.
import os
out=os.path.dirname(os.path.abspath(__file__))
def rec(n, fields, fill=' '):
    line=[fill]*n
    for pos,val in fields:
        for i,ch in enumerate(val):
            line[pos-1+i]=ch
    s=''.join(line); assert len(s)==n
    return s
def z(v,w): return str(v).rjust(w,'0')
def a(v,w): return v.ljust(w)[:w]
cnpj='11222333000181'
hdr=rec(400,[(1,'02RETORNO01COBRANCA'),(27,'1234'),(31,'5'),(32,'00012345'),(40,'6'),(41,'005678'),
             (47,a('LOJA EXEMPLO LTDA',30)),(77,'001'),(80,a('BANCO DO BRASIL',15)),(95,'110325'),(101,'0000007'),(395,'000001')])
def det(seq, nn, code, motive, venc, valor, recebido, credito, seu, juros=0, desconto=0, ocorr='110325'):
    return rec(400,[(1,'1'),(2,'02'),(4,cnpj),(18,'1234'),(22,'5'),(23,'00012345'),(31,'6'),(32,'005678'),
        (38,a(seu,25)),(63,'5678'+z(nn,7)),(74,'0'),(75,'0000'),(81,motive),(107,'17'),(109,code),(111,ocorr),
        (117,a('NF1001-1',10)),(127,z(0,20)),(147,venc),(153,z(valor,13)),(166,'001'),(169,'1234'),(173,'   '),
        (176,credito),(182,z(150,7)),(189,z(0,13)),(202,z(0,13)),(215,z(0,13)),(228,z(0,13)),(241,z(desconto,13)),
        (254,z(recebido,13)),(267,z(juros,13)),(280,z(0,13)),(293,' '*102),(395,z(seq,6))])
d1=det(2,1,'06','  ','100325',15000,15000,'120325','TIT-1')
d2=det(3,2,'02','  ','200325',23499,0,'000000','TIT-2')
d3=det(4,3,'03','21','050425',999,0,'000000','TIT-3')
trl=rec(400,[(1,'9'),(2,'2'),(3,'01'),(5,'001'),(395,'000005')])
def w(name, lines):
    with open(os.path.join(out,name),'wb') as f:
        f.write(('\r\n'.join(lines)+'\r\n').encode('cp1252'))
w('bb_retorno_400.ret',[hdr,d1,d2,d3,trl])
w('bb_retorno_400_truncado.ret',[hdr,d1,d2,d3[:250]])
bad=d2[:152]+'00000000234A9'+d2[165:]
w('bb_retorno_400_valor_nao_numerico.ret',[hdr,d1,bad,d3,trl])
# A confirmation as banks send it: the amounts, dates and codes that do not apply left blank.
def branco(line, spans):
    for pos,width in spans:
        line=line[:pos-1]+' '*width+line[pos-1+width:]
    return line
d2b=branco(d2,[(166,3),(176,6),(182,7),(189,13),(202,13),(215,13),(228,13),(241,13),(254,13),(267,13),(280,13)])
w('bb_retorno_400_campos_em_branco.ret',[hdr,d1,d2b,d3,trl])

# CNAB 240, 7-digit convênio
fh=rec(240,[(1,'00100000'),(18,'2'),(19,cnpj),(33,'001234567'),(42,'0014'),(46,'17'),(48,'019'),(53,'01234'),(58,'5'),
            (59,'000000012345'),(71,'6'),(73,a('LOJA EXEMPLO LTDA',30)),(103,a('BANCO DO BRASIL',30)),(143,'2'),
            (144,'11032025'),(152,'101500'),(158,'000007'),(164,'030'),(167,'00000')])
lh=rec(240,[(1,'00100011T01'),(14,'020'),(18,'2'),(19,'0'+cnpj)])
def segT(seq,nn,code,venc,valor,seu,motivos='          '):
    return rec(240,[(1,'0010001'),(8,'3'),(9,z(seq,5)),(14,'T'),(16,code),(18,'01234'),(23,'5'),(24,'000000012345'),(36,'6'),
        (38,a('1234567'+z(nn,10),20)),(58,'7'),(59,a('NF1001-1',15)),(74,venc),(82,z(valor,15)),(97,'001'),(100,'01234'),(105,'5'),
        (106,a(seu,25)),(131,'09'),(133,'1'),(134,'000'+'52998224725'+'0'),(149,a('JOSE DA CONCEICAO',40)),(189,'0'*10),
        (199,z(150,15)),(214,motivos),(224,' '*17)])
def segU(seq,code,pago,recebido,ocorr,credito,juros=0):
    return rec(240,[(1,'0010001'),(8,'3'),(9,z(seq,5)),(14,'U'),(16,code),(18,z(juros,15)),(33,z(0,15)),(48,z(0,15)),(63,z(0,15)),
        (78,z(pago,15)),(93,z(recebido,15)),(108,z(0,15)),(123,z(0,15)),(138,ocorr),(146,credito),(154,'0000'),(158,'00000000'),
        (166,z(0,15)),(181,' '*30),(211,'000'),(214,'0'*20),(234,' '*7)])
recs=[fh,lh,
      segT(1,1,'06','10032025',15000,'TIT-1'),segU(2,'06',15000,15000,'11032025','12032025'),
      segT(3,2,'02','20032025',23499,'TIT-2'),segU(4,'02',0,0,'11032025','00000000'),
      segT(5,3,'03','05042025',999,'TIT-3','A300      '),segU(6,'03',0,0,'11032025','00000000')]
lt=rec(240,[(1,'0010001'),(8,'5'),(18,z(8,6))])
ft=rec(240,[(1,'0019999'),(8,'9'),(18,'000001'),(24,z(10,6))])
w('bb_retorno_240.ret',recs+[lt,ft])
u2b=branco(recs[5],[(18,15),(33,15),(48,15),(63,15),(78,15),(93,15),(108,15),(123,15),(146,8),(154,4),(158,8),(166,15)])
w('bb_retorno_240_campos_em_branco.ret',recs[:5]+[u2b]+recs[6:]+[lt,ft])
# The first title's segment U with a letter in the amount paid: that title is refused, the others read.
u1x=recs[3][:77]+'00000000001500X'+recs[3][92:]
w('bb_retorno_240_segmento_recusado.ret',recs[:3]+[u1x]+recs[4:]+[lt,ft])
